#pragma once

#include "geometry/Geometry.h"

#include <vector>

namespace mewlark {

// Where each screen lies in the desktop's own logical coordinates (as a Wayland compositor gives
// the pointer) and where the same screen lies for the app's front end. Both are y-down from the
// top-left of the whole desktop; the sizes differ where the app draws a screen at another scale.
struct ScreenPlacement {
    Rect desktop;
    Rect app;
};

// Maps positions from the desktop's logical coordinates to the app's, screen by screen.
class DesktopLayout {
  public:
    DesktopLayout() = default;
    explicit DesktopLayout(std::vector<ScreenPlacement> screens) : screens_(std::move(screens)) {}

    // A position off every screen is taken as on the nearest one; with no screens known, the two
    // coordinate systems are taken to be the same.
    Point toApp(Point desktop) const;
    // A rectangle, such as a window's frame, at the scale of the screen nearest its centre and
    // not cut to it.
    Rect frameToApp(Rect desktop) const;

  private:
    const ScreenPlacement* nearest(Point desktop) const;
    std::vector<ScreenPlacement> screens_;
};

} // namespace mewlark
