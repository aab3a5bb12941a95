#include "pet/SpeechStack.h"

#include <algorithm>

namespace mewlark::SpeechStack {

namespace {

// The height of the ink around a text's baseline, emoji included, as fractions of its size.
constexpr double below = 0.25;
constexpr double above = 1.0;
constexpr double gap = 2;

bool overlaps(const Particle& shown, double y, double size) {
    return y - below * size < shown.offset.y + above * shown.size + gap &&
           shown.offset.y - below * shown.size < y + above * size + gap;
}

} // namespace

Place clear(const std::vector<Particle>& particles, double y, double size, double rise) {
    Place place{y, rise};
    // Each move is upwards past one line, so this ends after at most one pass per line.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Particle& shown : particles)
            if (shown.speech && overlaps(shown, place.y, size)) {
                place.y = shown.offset.y + above * shown.size + gap + below * size;
                place.rise = std::max(place.rise, shown.vel.dy);
                moved = true;
            }
    }
    return place;
}

void say(std::vector<Particle>& particles, Particle line) {
    line.speech = true;
    line.size = std::max(line.size, smallestLegibleText);
    const Place place = clear(particles, line.offset.y, line.size, line.vel.dy);
    line.offset.y = place.y;
    line.vel.dy = place.rise;
    particles.push_back(std::move(line));
}

} // namespace mewlark::SpeechStack
