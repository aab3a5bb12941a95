#pragma once

#include "FirstPicture.h"
#include "QtCarePanel.h"
#include "WindowStacking.h"
#include "X11Compositing.h"
#include "X11KeepAbove.h"
#include "platform/Windows.h"

#include <QPoint>
#include <functional>

namespace mewlark::qt {

class QtWindow;

class QtWindowSystem : public WindowSystem {
  public:
    // honoursInputRegions: see WindowSystem; known from the session.
    explicit QtWindowSystem(bool honoursInputRegions);
    std::unique_ptr<Window> createWindow(WindowLevel level, WindowContent& content) override;
    std::unique_ptr<CarePanelWindow> createCarePanel() override {
        return std::make_unique<QtCarePanel>();
    }
    bool composited() const override { return compositing_.running(); }
    bool honoursInputRegions() const override { return honoursInputRegions_; }
    // Runs action once the pet's window has shown its first picture.
    void afterFirstPicture(std::function<void()> action) { firstPicture_.then(std::move(action)); }
    // The root window's events, shared with whatever else follows the desktop's windows.
    X11RootWatch& rootWatch() { return rootWatch_; }
    // The right button on the pet opens this (the tray menu).
    std::function<void(QPoint)> onContextMenu;

  private:
    bool honoursInputRegions_;
    FirstPicture firstPicture_;
    WindowStacking stacking_;
    X11Compositing compositing_;
    QtWindow* firstOverlay_ = nullptr;
    X11RootWatch rootWatch_;
    // Our windows bypass the window manager, so they are put back above its windows by hand.
    X11KeepAbove keepAbove_{rootWatch_, [this] { stacking_.raiseAll(); },
                            [this](std::uint32_t id) { return stacking_.showing(id); }};
};

} // namespace mewlark::qt
