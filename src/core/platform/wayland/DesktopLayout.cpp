/*
 * Finds the screen nearest to a desktop position, pulls the position onto it and scales its offset
 * from that screen's corner to the app's size.
 */
#include "platform/wayland/DesktopLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mewlark {

namespace {

double distanceSquared(const Rect& rect, Point p) {
    // Zero between the two edges, otherwise the gap to the nearer one.
    const double dx = std::max({rect.minX() - p.x, 0.0, p.x - rect.maxX()});
    const double dy = std::max({rect.minY() - p.y, 0.0, p.y - rect.maxY()});
    return dx * dx + dy * dy;
}

} // namespace

Point DesktopLayout::toApp(Point desktop) const {
    const ScreenPlacement* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const ScreenPlacement& screen : screens_) {
        // The scaling below divides by the width and height.
        if (screen.desktop.isEmpty())
            continue;
        const double distance = distanceSquared(screen.desktop, desktop);
        if (distance < nearestDistance) {
            nearest = &screen;
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return desktop;
    const Rect& from = nearest->desktop;
    const Rect& to = nearest->app;
    const double x = std::clamp(desktop.x, from.minX(), from.maxX());
    const double y = std::clamp(desktop.y, from.minY(), from.maxY());
    // A screen 1000 wide at x 1000, drawn 2000 wide at x 2000, takes 1250 to 2000 + 250 * 2000 /
    // 1000 = 2500.
    return {to.minX() + (x - from.minX()) * to.size.width / from.size.width,
            to.minY() + (y - from.minY()) * to.size.height / from.size.height};
}

} // namespace mewlark
