/*
 * Picks places on a screen's visible frame, and works out where the pet stands to act on a target.
 * The sign that sideTowards returns is the side that standPoint takes.
 */
#include "director/Spots.h"

#include "pet/CatMath.h"

#include <algorithm>

namespace mewlark::Spots {

namespace {

struct Range {
    double lo;
    double hi;
};

// An inset range that would be empty collapses onto the middle of the original one.
Range inset(double lo, double hi, double by) {
    // From 0 to 300 with an inset of 170 the range would run backwards, from 170 to 130, so both
    // ends become 150.
    if (hi - lo < 2 * by)
        return {(lo + hi) / 2, (lo + hi) / 2};
    return {lo + by, hi - by};
}

} // namespace

Rect visibleFrameHolding(const Desktop& desktop, Point point) {
    for (const Screen& screen : desktop.screens())
        if (screen.frame.contains(point))
            return screen.visibleFrame;
    if (auto main = desktop.mainScreen())
        return main->visibleFrame;
    return {};
}

Point randomSpot(Rect visible, Point pet, Random& random) {
    const Range xs = inset(visible.minX(), visible.maxX(), insetX);
    const Range ys = inset(visible.minY(), visible.maxY(), insetY);
    Point spot;
    for (int i = 0; i < tries; ++i) {
        spot.x = random.uniform(xs.lo, xs.hi);
        spot.y = random.uniform(ys.lo, ys.hi);
        if (length(spot - pet) > farFromPet)
            break;
    }
    return spot;
}

double sideTowards(Point target, Point pet) {
    return target.x >= pet.x ? 1 : -1;
}

Point standPoint(Point target, double side, double gap, double size) {
    // With the target at x 500, side +1, gap 0.5 and size 100, the pet stands at 450.
    return {target.x - gap * side * size, target.y};
}

Point letterSpot(Rect visible, Point pet, Random& random) {
    const double x =
        visible.midX() > pet.x ? visible.maxX() - letterInset : visible.minX() + letterInset;
    const double top = visible.minY() + visible.size.height / 2;
    // On a frame 100 high, half way is 50 and lies below the 60 mark, so both ends of the draw
    // become 50.
    const double bottom = std::min(visible.minY() + letterLowest, top);
    return {x, random.uniform(bottom, top)};
}

} // namespace mewlark::Spots
