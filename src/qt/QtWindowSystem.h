#pragma once

#include "QtWindow.h"
#include "X11KeepAbove.h"
#include "platform/Windows.h"

#include <functional>

namespace mewlark::qt {

class QtWindowSystem : public WindowSystem {
  public:
    std::unique_ptr<Window> createWindow(WindowLevel level, WindowContent& content) override {
        auto window = std::make_unique<QtWindow>(level, content);
        window->onContextMenu = onContextMenu;
        if (level == WindowLevel::pet)
            keepAbove_ = std::make_unique<X11KeepAbove>(*window);
        return window;
    }
    std::function<void(QPoint)> onContextMenu;

  private:
    std::unique_ptr<X11KeepAbove> keepAbove_;
};

} // namespace mewlark::qt
