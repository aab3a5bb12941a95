#pragma once

namespace mewlark::tuning::PetReach {

// The farthest, in points at size 1, from which the pet pounces on the pointer. A pose image
// much wider than this covers the pointer before a pounce can start.
inline constexpr double pounce = 300;

} // namespace mewlark::tuning::PetReach
