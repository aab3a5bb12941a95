/*
 * Works out where a point belongs on a desktop made of several rectangles, either on the nearest
 * screen or clear of the panels of the pointer's screen. Both methods only read the lists and give
 * back the point they got when no screen applies.
 */
#include "geometry/ScreenArea.h"

#include <algorithm>
#include <limits>

namespace mewlark {

Point ScreenArea::nearestTo(Point point) const {
    Point nearest = point;
    // Distances must stay finite: an infinite one is never below the infinite starting value, so
    // no screen would be chosen.
    const Point p = withinFarAway(point);
    double best = std::numeric_limits<double>::infinity();
    for (const Rect& screen : screens) {
        if (screen.isEmpty())
            continue;
        const Point onScreen{std::clamp(p.x, screen.minX(), screen.maxX()),
                             std::clamp(p.y, screen.minY(), screen.maxY())};
        const Vector away = onScreen - p;
        const double distance = away.dx * away.dx + away.dy * away.dy;
        if (distance < best) {
            best = distance;
            nearest = onScreen;
        }
    }
    return nearest;
}

namespace {

// Clamped into [lo + inset, hi - inset], or onto the middle where that range is empty.
double keptWithin(double value, double lo, double hi, double inset) {
    // std::clamp needs its low bound no higher than its high one. A width of 300 with an inset of
    // 170 would need 340, so the middle is taken.
    if (hi - lo < 2 * inset)
        return (lo + hi) / 2;
    return std::clamp(value, lo + inset, hi - inset);
}

} // namespace

Point ScreenArea::keptInWorkArea(Point spot, Point pointer, double inset) const {
    for (std::size_t i = 0; i < screens.size() && i < workAreas.size(); ++i) {
        const Rect& work = workAreas[i];
        if (!screens[i].contains(pointer) || work.isEmpty())
            continue;
        return {keptWithin(spot.x, work.minX(), work.maxX(), inset),
                keptWithin(spot.y, work.minY(), work.maxY(), inset)};
    }
    return spot;
}

} // namespace mewlark
