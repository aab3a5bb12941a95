#pragma once

#include "pet/Particle.h"

#include <vector>

namespace mewlark {

// Speech (bubbles and spoken words) that comes while other speech shows is put above it, so
// every text can be read; speech that comes alone keeps its own place.
namespace SpeechStack {

struct Place {
    double y;    // the offset's height
    double rise; // upward speed, at least that of any speech it was put above
};

// Where a new line of speech of this size, wanted at height `y` rising at `rise`, clears the
// speech among `particles`.
Place clear(const std::vector<Particle>& particles, double y, double size, double rise);

// Adds a line of speech, at a legible size, above any speech that shows.
void say(std::vector<Particle>& particles, Particle line);

} // namespace SpeechStack

} // namespace mewlark
