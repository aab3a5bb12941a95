#pragma once

#include "geometry/Geometry.h"
#include "platform/wayland/DesktopLayout.h"

#include <QPointF>
#include <QRect>
#include <QRectF>

namespace mewlark::qt {

// The one place where Qt's y-down desktop coordinates (origin at the top-left of the virtual
// desktop) meet the core's y-up coordinates (origin at the bottom-left of the primary screen).
class ScreenSpace {
  public:
    explicit ScreenSpace(QRect primaryGeometry) : primary_(primaryGeometry) {}
    // Reads the primary screen's geometry now; screens may come and go between calls.
    static ScreenSpace current();
    // Each screen in X11's pixels, taken as the desktop's logical coordinates (as they are on
    // XWayland with the desktops' default scaling), beside the same screen in Qt's coordinates.
    static DesktopLayout desktopLayout();

    Point toCore(QPointF qt) const;
    QPointF toQt(Point core) const;
    Rect toCore(QRectF qt) const;
    // Window frames are whole device-independent pixels in Qt.
    QRect toQt(Rect core) const;
    // How far a point that stays put on the desktop moves in core coordinates between the two.
    Vector movedSince(const ScreenSpace& before) const;

  private:
    double bottom() const { return primary_.y() + primary_.height(); }
    QRect primary_;
};

} // namespace mewlark::qt
