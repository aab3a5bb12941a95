#pragma once

#include "geometry/Geometry.h"

// Where the window system ignores input regions, the props window covers what it shows and some
// room around it instead of the screens, as every click on it is taken from the windows below.
// The window keeps its frame while that still holds what is shown without too much room to
// spare, so that a carried prop moves it now and then, not in every frame.
namespace mewlark::PropsFrame {

constexpr double room = 24; // on each side of what is shown, when the frame is fitted anew

// The frame for what is shown (global coordinates, not empty): `current` while it holds all of
// it and reaches no further than twice the room beyond it on any side; otherwise what is shown
// with the room around it, in whole points, the same size wherever it lies.
Rect fit(Rect current, Rect shown);

} // namespace mewlark::PropsFrame
