#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace mewlark {

// One rendered menu entry, ready to show: what the front end draws and what choosing it runs.
struct MenuItem {
    std::string title;
    std::string emoji; // shown before the title, at its size, greyed with it when disabled
    std::string key;   // lower-case letter pressed with the platform's command modifier, e.g. "q"
    bool enabled = false;
    bool checked = false;
    bool separator = false;
    std::function<void()> action; // none: an informational line
    std::vector<MenuItem> submenu;
};

// The tray icon and its menu. The same menu also opens by a right click on the pet.
class StatusItem {
  public:
    virtual ~StatusItem() = default;
    // Replaces the whole menu.
    virtual void setMenu(std::vector<MenuItem> items) = 0;
    // Called just before the menu opens, so what it shows can be brought up to date.
    std::function<void()> onWillOpen;
};

} // namespace mewlark
