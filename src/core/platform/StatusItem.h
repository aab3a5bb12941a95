#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mewlark {

struct MenuItem {
    std::string title;
    std::string key;              // keyboard shortcut shown beside the title, e.g. "q"
    std::function<void()> action; // none: a disabled line
    bool checked = false;
    bool separator = false;
    std::vector<MenuItem> submenu;

    static MenuItem command(std::string title, std::string key, std::function<void()> action) {
        MenuItem item;
        item.title = std::move(title);
        item.key = std::move(key);
        item.action = std::move(action);
        return item;
    }
    static MenuItem separatorLine() {
        MenuItem item;
        item.separator = true;
        return item;
    }
};

// The tray icon and its menu.
class StatusItem {
  public:
    virtual ~StatusItem() = default;
    virtual void setMenu(std::vector<MenuItem> items) = 0;
    // Called just before the menu opens, so titles can be refreshed.
    std::function<void()> onWillOpen;
};

} // namespace mewlark
