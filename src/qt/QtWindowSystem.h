#pragma once

#include "QtCarePanel.h"
#include "QtWindow.h"
#include "platform/Windows.h"

#include <functional>

namespace mewlark::qt {

class QtWindowSystem : public WindowSystem {
  public:
    std::unique_ptr<Window> createWindow(WindowLevel level, WindowContent& content) override {
        auto window = std::make_unique<QtWindow>(level, content);
        window->onContextMenu = onContextMenu;
        return window;
    }
    std::unique_ptr<CarePanelWindow> createCarePanel() override {
        return std::make_unique<QtCarePanel>();
    }
    std::function<void(QPoint)> onContextMenu;
};

} // namespace mewlark::qt
