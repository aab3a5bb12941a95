#pragma once

#include "FakeStatusItem.h"
#include "app/AppDelegate.h"

#include <gtest/gtest.h>

namespace mewlark::test {

// The menu as last handed to the tray, before it is opened again, shows the pet's balance and
// whether it is parked as they are now.
inline testing::AssertionResult menuIsCurrent(AppDelegate& delegate, const FakeStatusItem& item) {
    const std::string shown = item.menu.at(MenuModel::headerRow).title;
    if (shown != delegate.menu().headerTitle())
        return testing::AssertionFailure() << "the header shows \"" << shown << "\"";
    const std::string unpark = "Let " + delegate.roster().current()->name() + " chase again";
    if ((item.find(unpark) != nullptr) != delegate.pet().parked())
        return testing::AssertionFailure() << "\"" << unpark << "\" is out of date";
    return testing::AssertionSuccess();
}

} // namespace mewlark::test
