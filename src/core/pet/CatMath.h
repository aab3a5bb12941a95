#pragma once

#include "geometry/Geometry.h"

#include <cmath>
#include <numbers>

namespace mewlark {

inline constexpr double pi = std::numbers::pi;

inline double length(Vector v) {
    return std::hypot(v.dx, v.dy);
}

// The whole number of times step fits into a non-negative time.
inline long long wholeSteps(double time, double step) {
    return static_cast<long long>(std::floor(time / step));
}

inline bool isEven(long long n) {
    return n % 2 == 0;
}

} // namespace mewlark
