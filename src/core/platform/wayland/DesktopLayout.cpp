#include "platform/wayland/DesktopLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mewlark {

namespace {

// Farther out than this every screen is about as far as the next; a position clamped here keeps
// its squared distances finite, which past about 1e154 they are not.
constexpr double farAway = 1e9;

double distanceSquared(const Rect& rect, Point p) {
    const double dx = std::max({rect.minX() - p.x, 0.0, p.x - rect.maxX()});
    const double dy = std::max({rect.minY() - p.y, 0.0, p.y - rect.maxY()});
    return dx * dx + dy * dy;
}

} // namespace

Point DesktopLayout::toApp(Point desktop) const {
    const Point near{std::clamp(desktop.x, -farAway, farAway),
                     std::clamp(desktop.y, -farAway, farAway)};
    const ScreenPlacement* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const ScreenPlacement& screen : screens_) {
        if (screen.desktop.isEmpty())
            continue;
        const double distance = distanceSquared(screen.desktop, near);
        if (distance < nearestDistance) {
            nearest = &screen;
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return desktop;
    const Rect& from = nearest->desktop;
    const Rect& to = nearest->app;
    const double x = std::clamp(near.x, from.minX(), from.maxX());
    const double y = std::clamp(near.y, from.minY(), from.maxY());
    return {to.minX() + (x - from.minX()) * to.size.width / from.size.width,
            to.minY() + (y - from.minY()) * to.size.height / from.size.height};
}

} // namespace mewlark
