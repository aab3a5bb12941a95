/*
 * Turns the rectangle drawn around the feet into three reaches in whole steps. A side that needs
 * more grows at once, while one that needs less keeps its reach until shrinkAfter has passed since
 * its last full use.
 */
#include "app/PetWindowSize.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {

// A step more than the reach, in whole steps.
int withStepToSpare(double reach) {
    // A reach of 17 takes 3 steps and one to spare, so 32; exactly 16 gives 24, and a negative
    // reach counts as 0 and gives 8.
    const double steps = std::ceil(std::max(reach, 0.0) / PetWindowSize::step);
    return (int(steps) + 1) * PetWindowSize::step;
}

} // namespace

PetWindowSize::Sides PetWindowSize::wanted(Rect drawn) const {
    if (drawn.isEmpty())
        return {step, bottom_, step};
    return {withStepToSpare(std::max(-drawn.minX(), drawn.maxX())),
            std::max(bottom_, withStepToSpare(-drawn.minY())), withStepToSpare(drawn.maxY())};
}

bool PetWindowSize::fit(Rect drawn, double now) {
    const Sides want = wanted(drawn);
    bool changed = false;
    for (std::size_t i = 0; i < sides_.size(); ++i) {
        Side& side = sides_[i];
        // An equal want restarts the wait without reporting a change.
        if (want[i] >= side.reach) {
            changed = changed || want[i] > side.reach;
            side = {want[i], 0, now};
            continue;
        }
        side.mostUsed = std::max(side.mostUsed, want[i]);
        if (now - side.fullyUsedAt >= shrinkAfter) {
            // mostUsed is below the old reach here, as a want that matched it would have reset the
            // count, so the side really shrinks.
            side = {side.mostUsed, 0, now};
            changed = true;
        }
    }
    return changed;
}

void PetWindowSize::reset(Rect drawn, double now) {
    const Sides want = wanted(drawn);
    for (std::size_t i = 0; i < sides_.size(); ++i)
        sides_[i] = {want[i], 0, now};
}

WindowReach PetWindowSize::reach() const {
    return {sides_[0].reach, sides_[1].reach, sides_[2].reach};
}

} // namespace mewlark
