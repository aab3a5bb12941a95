/*
 * Finds the shortest way back for a point off every screen by clamping it into each visible frame
 * and keeping the closest result.
 */
#include "platform/ScreenPlaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mewlark {

namespace {

// A frame's right and top edges lie just outside it.
Point nearestIn(Rect frame, Point point) {
    // With a frame from 0 to 100, an x of 150 becomes 99; the max keeps clamp's bounds in order
    // for frames narrower than 1.
    const double inside = 1;
    return {std::clamp(point.x, frame.minX(), std::max(frame.minX(), frame.maxX() - inside)),
            std::clamp(point.y, frame.minY(), std::max(frame.minY(), frame.maxY() - inside))};
}

} // namespace

std::optional<Point> backOnScreen(const std::vector<Screen>& screens, Point point) {
    if (std::ranges::any_of(screens, [&](const Screen& s) { return s.frame.contains(point); }))
        return std::nullopt;
    std::optional<Point> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Screen& screen : screens) {
        const Point candidate = nearestIn(screen.visibleFrame, point);
        const double distance = std::hypot(candidate.x - point.x, candidate.y - point.y);
        // On a tie the earlier screen wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

} // namespace mewlark
