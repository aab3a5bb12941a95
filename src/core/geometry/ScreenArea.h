#pragma once

#include "geometry/Geometry.h"

#include <vector>

namespace mewlark {

// The part of the desktop that some screen shows: the union of the screens' frames, and each
// screen's work area (its frame less panels and docks), in the same order.
struct ScreenArea {
    std::vector<Rect> screens;
    std::vector<Rect> workAreas;

    // The point of the area nearest to `p`, edges included: `p` itself when a screen shows it.
    // With no screens known, `p` as it is.
    Point nearestTo(Point p) const;
    // The spot moved into the work area of the screen that shows `pointer`, at least `inset` in
    // from its edges, so that whatever rests near it is not under a panel; as it is when no
    // screen shows the pointer.
    Point keptInWorkArea(Point spot, Point pointer, double inset = 0) const;
};

} // namespace mewlark
