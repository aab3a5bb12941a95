#pragma once

#include "geometry/Geometry.h"
#include "platform/Canvas.h"
#include "platform/Image.h"

namespace mewlark::PixelArt {

// A 16 x 12 pixel santa hat, tip and bobble at the top left.
const Image& santaHat();

// Draws the hat at a head found by the sprite bank. The canvas origin must already be at the
// bottom centre of the pet's image, with the pet's own flip, squash and tilt applied.
void drawHat(Canvas& canvas, Point head, double width, double scale, bool mirrored);

} // namespace mewlark::PixelArt
