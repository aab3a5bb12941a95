#pragma once

#include "geometry/Geometry.h"
#include "platform/Desktop.h"
#include "platform/Random.h"

namespace mewlark::Spots {

// The visible frame (without panels and docks) of the first screen whose frame holds the point,
// else of the main screen; empty when there is no screen at all.
Rect visibleFrameHolding(const Desktop& desktop, Point point);

inline constexpr double insetX = 170;
inline constexpr double insetY = 130;
inline constexpr double farFromPet = 300;
inline constexpr int tries = 12;

// A random point of the inset visible frame, the first of twelve draws more than 300 points from
// the pet, else the twelfth. Along an axis too short for the inset, the point keeps to the middle,
// so it always lies on the visible frame.
Point randomSpot(Rect visible, Point pet, Random& random);

// +1 when the target lies right of the pet or level with it, else -1.
double sideTowards(Point target, Point pet);
// Where the pet stands to act on a target, facing it from the given side: gap x size short of it.
Point standPoint(Point target, double side, double gap, double size);

inline constexpr double letterInset = 50;
inline constexpr double letterLowest = 60;

// Where the dog's letter lands: 50 points in from the edge of the frame farther from the pet, at a
// random height between 60 points up and half way up (half way on a frame too low for that).
Point letterSpot(Rect visible, Point pet, Random& random);

} // namespace mewlark::Spots
