#include "pet/SpeechStack.h"

#include <algorithm>

namespace mewlark::SpeechStack {

namespace {

// The height of the ink around a text's baseline, emoji included, as fractions of its size.
constexpr double below = 0.25;
constexpr double above = 1.0;
constexpr double gap = 2;

// Whether a line of this size anywhere from height `from` up to `to` would touch the shown one.
bool overlaps(const Particle& shown, double from, double to, double size) {
    return from - below * size < shown.offset.y + above * shown.size + gap &&
           shown.offset.y - below * shown.size < to + above * size + gap;
}

} // namespace

Place clear(const std::vector<Particle>& particles, double y, double size, double rise) {
    Place place{y, rise};
    // A move only ever raises the line, each time to just above one shown line, so it ends after
    // at most one move per line. Rounding may leave the line a hair inside the one it was moved
    // above; that counts as clear, since the same place again would be no move at all.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Particle& shown : particles) {
            if (!shown.speech || !overlaps(shown, place.y, place.y, size))
                continue;
            const double clear = shown.offset.y + above * shown.size + gap + below * size;
            if (clear > place.y) {
                place.y = clear;
                moved = true;
            }
        }
    }
    // Every line it was put above, or it would catch up with it.
    for (const Particle& shown : particles)
        if (shown.speech && overlaps(shown, y, place.y, size))
            place.rise = std::max(place.rise, shown.vel.dy);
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
