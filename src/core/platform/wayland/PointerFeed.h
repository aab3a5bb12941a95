#pragma once

#include "geometry/Geometry.h"
#include "platform/wayland/DesktopLayout.h"

#include <limits>
#include <optional>

namespace mewlark {

// The pointer as the desktop itself reports it (a KWin script, a GNOME Shell extension), beside
// the X11 reading. Under Wayland, X11 sees the pointer only over X11 windows: elsewhere its
// reading stays where the pointer last left one. The desktop's newest position wins; the X11
// reading takes over when it moves while the desktop stays silent, which is what happens on X11
// sessions and when the desktop side is not installed or has stopped. While the desktop speaks,
// X11 is not read at all: every move would otherwise be learnt twice.
class PointerFeed {
  public:
    // While the desktop side is alive it reports every move at once; X11 motion this long after
    // its last report means that it no longer speaks.
    static constexpr double silence = 1.0;

    void setLayout(DesktopLayout layout) { layout_ = std::move(layout); }

    // A position from the desktop, in its logical coordinates.
    void received(Point desktop, double now);

    // The desktop's newest position, in the app's coordinates, while it speaks (it reported
    // within `silence`): X11 need not be read then.
    std::optional<Point> speaking(double now);

    // The pointer for this frame, in the app's coordinates, given what X11 reads now (in its
    // pixels, which are the desktop's logical coordinates).
    Point pointer(Point x11, double now);

  private:
    static constexpr double never = -std::numeric_limits<double>::infinity();
    DesktopLayout layout_;
    std::optional<Point> reported_;
    double reportedAt_ = never;
    std::optional<Point> x11_;
    double x11MovedAt_ = never;
};

} // namespace mewlark
