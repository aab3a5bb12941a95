#pragma once

#include "geometry/Geometry.h"

namespace mewlark {

// A short-lived sparkle where a mess was clicked away, in the props view's coordinates.
struct Sparkle {
    Point pos;
    double age = 0;

    static constexpr double life = 0.8;
};

} // namespace mewlark
