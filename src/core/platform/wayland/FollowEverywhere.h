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

} // namespace mewlark::FollowEverywhere
