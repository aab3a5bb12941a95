#pragma once

#include <optional>

namespace mewlark {

// No key, button or pointer motion for this long, and the user has left the desk: long enough
// that reading or watching a short clip does not count, short enough that the pet is asleep by
// the time the user is back from a coffee.
inline constexpr double awayAfterSeconds = 5 * 60;

// Whether the user is away: the screen is locked, or no input came for awayAfterSeconds. What
// cannot be known counts as present.
bool userAway(std::optional<bool> locked, std::optional<double> idleSeconds);

} // namespace mewlark
