#pragma once

#include "geometry/Geometry.h"

#include <vector>

namespace mewlark {

// The part of the desktop that some screen shows: the union of the screens' frames.
struct ScreenArea {
    std::vector<Rect> screens;

    // The point of the area nearest to `p`, edges included: `p` itself when a screen shows it.
    // With no screens known, `p` as it is.
    Point nearestTo(Point p) const;
};

} // namespace mewlark
