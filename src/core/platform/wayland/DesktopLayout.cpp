/*
 * Converts points and rectangles from the desktop's coordinates to the app's by picking one screen
 * and applying its offset and scale. Both conversions choose the screen through nearest() and
 * return their input unchanged when it finds none. A point is held within the chosen screen, while
 * a rectangle may reach past it.
 */
#include "platform/wayland/DesktopLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mewlark {

namespace {

// Zero inside the rectangle or on its edge. Squares sort like the distances themselves, so no root
// is taken.
double distanceSquared(const Rect& rect, Point p) {
    const double dx = std::max({rect.minX() - p.x, 0.0, p.x - rect.maxX()});
    const double dy = std::max({rect.minY() - p.y, 0.0, p.y - rect.maxY()});
    return dx * dx + dy * dy;
}

} // namespace

const ScreenPlacement* DesktopLayout::nearest(Point desktop) const {
    const Point near = withinFarAway(desktop);
    const ScreenPlacement* found = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const ScreenPlacement& screen : screens_) {
        // The callers divide by the chosen screen's desktop size, so an empty one must not be
        // picked.
        if (screen.desktop.isEmpty())
            continue;
        const double distance = distanceSquared(screen.desktop, near);
        // On a tie, such as a point on a shared edge, the earlier screen in the list wins.
        if (distance < nearestDistance) {
            found = &screen;
            nearestDistance = distance;
        }
    }
    return found;
}

Point DesktopLayout::toApp(Point desktop) const {
    const ScreenPlacement* screen = nearest(desktop);
    if (!screen)
        return desktop;
    const Rect& from = screen->desktop;
    const Rect& to = screen->app;
    // If the screen is 0 to 1920 wide on the desktop and 0 to 3840 in the app, x = 2000 is held at
    // 1920 and gives 3840.
    const double x = std::clamp(desktop.x, from.minX(), from.maxX());
    const double y = std::clamp(desktop.y, from.minY(), from.maxY());
    return {to.minX() + (x - from.minX()) * to.size.width / from.size.width,
            to.minY() + (y - from.minY()) * to.size.height / from.size.height};
}

Rect DesktopLayout::frameToApp(Rect desktop) const {
    const ScreenPlacement* screen = nearest({desktop.midX(), desktop.midY()});
    if (!screen)
        return desktop;
    const Rect& from = screen->desktop;
    const Rect& to = screen->app;
    const double sx = to.size.width / from.size.width;
    const double sy = to.size.height / from.size.height;
    return {{to.minX() + (desktop.minX() - from.minX()) * sx,
             to.minY() + (desktop.minY() - from.minY()) * sy},
            {desktop.size.width * sx, desktop.size.height * sy}};
}

} // namespace mewlark
