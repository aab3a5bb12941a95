/*
 * Converts points and frames between Qt's desktop coordinates and the core's by flipping y about
 * the primary screen's bottom edge and shifting x by its left edge. An object keeps the geometry
 * it was built with, so one held across a screen change still converts by the old layout.
 */
#include "ScreenSpace.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace mewlark::qt {

ScreenSpace ScreenSpace::current() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return ScreenSpace(primary ? primary->geometry() : QRect());
}

DesktopLayout ScreenSpace::desktopLayout() {
    std::vector<ScreenPlacement> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Qt keeps a screen's top-left corner in X11's pixels and divides only its size.
        const QRect app = screen->geometry();
        const double scale = screen->devicePixelRatio();
        // At a ratio of 2, a screen that Qt gives as 1920 by 1080 is entered as 3840 by 2160
        // beside 1920 by 1080, both with the same corner.
        screens.push_back(
            {{{double(app.x()), double(app.y())}, {app.width() * scale, app.height() * scale}},
             {{double(app.x()), double(app.y())}, {double(app.width()), double(app.height())}}});
    }
    return DesktopLayout(std::move(screens));
}

Point ScreenSpace::toCore(QPointF qt) const {
    return {qt.x() - primary_.x(), bottom() - qt.y()};
}

QPointF ScreenSpace::toQt(Point core) const {
    return {core.x + primary_.x(), bottom() - core.y};
}

Rect ScreenSpace::toCore(QRectF qt) const {
    return {{qt.x() - primary_.x(), bottom() - (qt.y() + qt.height())}, {qt.width(), qt.height()}};
}

QRect ScreenSpace::toQt(Rect core) const {
    const int width = int(std::lround(core.size.width));
    const int height = int(std::lround(core.size.height));
    const int left = int(std::lround(core.origin.x + primary_.x()));
    const int top = int(std::lround(bottom() - core.origin.y)) - height;
    return {left, top, width, height};
}

// If the primary screen grows from 1080 to 1200 high with its top-left corner at 0, the old core
// origin lies at Qt's y 1080, now core y 120, so the result is (0, 120).
Vector ScreenSpace::movedSince(const ScreenSpace& before) const {
    return toCore(before.toQt(Point{})) - Point{};
}

} // namespace mewlark::qt
