#pragma once

#include "geometry/Geometry.h"

namespace mewlark {

// One snowflake, in the props view's coordinates, which cover every screen while snow falls.
struct Flake {
    Point pos;        // centre
    double speed = 0; // falling, points per second
    double size = 0;  // diameter
    double phase = 0; // running clock of the sideways sway, seconds
};

} // namespace mewlark
