#pragma once

#include "packs/PetPack.h"
#include "platform/Canvas.h"

namespace mewlark::PosePicture {

// Draws a pose of the pack as its image shows it, `scale` times its pixel size, with the bottom
// centre of the image at the canvas origin; with the santa hat on the found head when asked.
// Nothing for a pose without decoded pixels.
void draw(Canvas& canvas, const PetPack& pack, Pose pose, double scale, bool withHat);

} // namespace mewlark::PosePicture
