#pragma once

#include "geometry/Geometry.h"
#include "platform/Color.h"

#include <string>

namespace mewlark {

// A floating text or symbol around the pet, placed relative to its feet point.
struct Particle {
    std::string text;
    Color color;
    Point offset;
    Vector vel;
    double age = 0; // negative: not started yet
    double life = 0;
    double size = 12;
};

} // namespace mewlark
