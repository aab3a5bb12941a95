#pragma once

#include "platform/Clock.h"

namespace mewlark {

// From 1 December to 6 January, by the month and day of the user's local calendar.
bool inChristmasSeason(WallTime date);

} // namespace mewlark
