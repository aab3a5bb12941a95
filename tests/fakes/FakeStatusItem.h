#pragma once

#include "platform/StatusItem.h"

#include <algorithm>

namespace mewlark::test {

class FakeStatusItem : public StatusItem {
  public:
    std::vector<MenuItem> menu;
    int builds = 0;

    void setMenu(std::vector<MenuItem> items) override {
        menu = std::move(items);
        ++builds;
    }

    const MenuItem* find(const std::string& title) const {
        auto it = std::find_if(menu.begin(), menu.end(),
                               [&](const MenuItem& item) { return item.title == title; });
        return it == menu.end() ? nullptr : &*it;
    }
};

} // namespace mewlark::test
