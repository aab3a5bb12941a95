#pragma once

#include "geometry/Geometry.h"
#include "props/Flake.h"
#include "props/Prop.h"
#include "props/Sparkle.h"

// How long each prop's look changes with age, and the box that holds everything drawn for a
// prop, a flake, a sparkle or the placing hint: the props window repaints only those boxes.
namespace mewlark::PropLooks {

constexpr double fadeIn = 0.25;      // new props fade in: opacity min(4 age, 1)
constexpr double puddleSpread = 0.8; // a puddle spreads
constexpr double soilSpread = 0.4;   // spilt soil spreads
constexpr double penRoll = 0.6;      // a dropped pen rolls
constexpr double penRollDistance = 45;
constexpr double baubleDrop = 0.35; // a bauble falls from the tree...
constexpr double baubleRoll = 0.9;  // ...and rolls
constexpr double baubleRollDistance = 70;

// The drawing unit of the props at the pet's size setting.
inline double unit(double scale) {
    return (scale > 0.7 ? scale : 0.7) * 40;
}

// From this age on the prop looks the same in every frame.
double settleTime(PropType type);

// at: the prop's position in view coordinates; u: the drawing unit.
Rect bounds(const Prop& prop, Point at, double u);
Rect bounds(const Flake& flake);
Rect bounds(const Sparkle& sparkle);
// All that the sparkle covers from its start to its end: it grows as it rises.
Rect lifeBounds(const Sparkle& sparkle);
// The emoji under the pointer and the hint below it; hintWidth as measured when drawn.
Rect placingBounds(Point mouse, double u, double hintWidth);

// Room for an emoji of the given font size drawn centred on a point, at any rotation.
Rect emojiBounds(Point at, double size);
Rect unite(Rect a, Rect b);

} // namespace mewlark::PropLooks
