/*
 * Judges absence from two optional readings, with exactly 300 idle seconds already enough.
 */
#include "desktop/Away.h"

namespace mewlark {

bool userAway(std::optional<bool> locked, std::optional<double> idleSeconds) {
    return locked.value_or(false) || idleSeconds.value_or(0) >= awayAfterSeconds;
}

} // namespace mewlark
