#pragma once

#include "geometry/Geometry.h"

#include <array>

namespace mewlark {

// How far the pet's window reaches from the pet's feet, in whole points: as far to either side,
// down and up.
struct WindowReach {
    int halfWidth = 0;
    int below = 0;
    int above = 0;
    friend bool operator==(const WindowReach&, const WindowReach&) = default;

    Size size() const { return {2.0 * halfWidth, double(below + above)}; }
};

// The pet's window holds what is drawn and little more, as every move costs the window system its
// whole area. Each side grows at once to hold what is drawn, with a step to spare, and shrinks
// back once it has not been used to the full for a while, to the most used over that while: at
// most once a while, so that the size does not flap with each breath, stride or letter.
class PetWindowSize {
  public:
    static constexpr int step = 8;
    static constexpr double shrinkAfter = 5; // seconds

    // The window's bottom centre stays `bottom` below the feet unless more is drawn there.
    explicit PetWindowSize(int bottom) : bottom_(bottom) {}

    // What is drawn now or soon, around the feet at (0, 0), at `now` seconds. True when the
    // reach changed.
    bool fit(Rect drawn, double now);
    // Fits what is drawn now, forgetting what was drawn before (for a new pack or size).
    void reset(Rect drawn, double now);
    WindowReach reach() const;

  private:
    using Sides = std::array<int, 3>; // half width, below, above
    struct Side {
        int reach = 0;
        int mostUsed = 0; // since fullyUsedAt
        double fullyUsedAt = 0;
    };
    Sides wanted(Rect drawn) const;

    int bottom_;
    std::array<Side, 3> sides_;
};

} // namespace mewlark
