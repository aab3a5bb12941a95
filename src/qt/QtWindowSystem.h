#pragma once

#include "WindowStacking.h"
#include "platform/Windows.h"

#include <QPoint>
#include <functional>

namespace mewlark::qt {

class QtWindow;

class QtWindowSystem : public WindowSystem {
  public:
    std::unique_ptr<Window> createWindow(WindowLevel level, WindowContent& content) override;
    // The right button on the pet opens this (the tray menu).
    std::function<void(QPoint)> onContextMenu;

  private:
    WindowStacking stacking_;
    QtWindow* firstOverlay_ = nullptr;
};

} // namespace mewlark::qt
