#include "geometry/ScreenArea.h"

#include <algorithm>
#include <limits>

namespace mewlark {

Point ScreenArea::nearestTo(Point point) const {
    Point nearest = point;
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

// Clamped into [lo + below, hi - above], or onto the middle where that range is empty.
double keptWithin(double value, double lo, double hi, double below, double above) {
    if (hi - lo < below + above)
        return (lo + hi) / 2;
    return std::clamp(value, lo + below, hi - above);
}

} // namespace

Point ScreenArea::keptInWorkArea(Point spot, Point pointer, double inset, double headroom) const {
    for (std::size_t i = 0; i < screens.size() && i < workAreas.size(); ++i) {
        const Rect& work = workAreas[i];
        if (!screens[i].contains(pointer) || work.isEmpty())
            continue;
        return {keptWithin(spot.x, work.minX(), work.maxX(), inset, inset),
                keptWithin(spot.y, work.minY(), work.maxY(), inset, inset + headroom)};
    }
    return spot;
}

} // namespace mewlark
