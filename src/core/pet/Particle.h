#pragma once

#include "geometry/Geometry.h"
#include "platform/Color.h"

#include <algorithm>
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
    bool speech = false; // a bubble or a spoken word, which other speech must not cover
};

// Letters, words and emoji around the pet are never drawn smaller than this, whatever the pet's
// size: below it emoji no longer read and a light rim swallows a letter.
inline constexpr double smallestLegibleText = 15;

// Fades in over the first 0.15 s of its life and out over the last 0.5 s.
inline double opacity(const Particle& particle) {
    const double fadeIn = std::min(particle.age / 0.15, 1.0);
    const double fadeOut = std::clamp((particle.life - particle.age) * 2, 0.0, 1.0);
    return fadeIn * fadeOut;
}

} // namespace mewlark
