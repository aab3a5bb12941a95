#pragma once

#include "platform/StatusItem.h"

namespace mewlark::test {

class FakeStatusItem : public StatusItem {
  public:
    std::vector<MenuItem> menu;
    int builds = 0;

    void setMenu(std::vector<MenuItem> items) override {
        menu = std::move(items);
        ++builds;
    }
    // What the user sees on opening the menu.
    const std::vector<MenuItem>& open() {
        if (onWillOpen)
            onWillOpen();
        return menu;
    }

    // The first entry with that title, searching submenus too.
    const MenuItem* find(const std::string& title) const { return find(menu, title); }

  private:
    static const MenuItem* find(const std::vector<MenuItem>& items, const std::string& title) {
        for (const MenuItem& item : items) {
            if (item.title == title)
                return &item;
            if (const MenuItem* inner = find(item.submenu, title))
                return inner;
        }
        return nullptr;
    }
};

} // namespace mewlark::test
