#pragma once

#include "platform/Desktop.h"
#include "platform/PointerHelper.h"

#include <optional>

namespace mewlark::FollowEverywhere {

inline constexpr const char* menuTitle = "Follow the pointer everywhere…";

// The menu entry's check mark; nothing where the entry is not shown.
std::optional<bool> menuState(const PointerHelper& helper);

// The menu entry's command: removes the desktop side when it is installed, or, once the user
// agreed to what it installs and where, installs it.
void toggle(Desktop& desktop, PointerHelper& helper);

// At launch: the user chose to have the desktop side, and what it is made of follows the app. A
// copy that another version of Mewlark installed is replaced by this one's, and the system log
// tells of it.
void keepCurrent(Desktop& desktop, PointerHelper& helper);

} // namespace mewlark::FollowEverywhere
