/*
 * Paints one decoded pose and, on request, a hat where the pack's sprite bank finds the head.
 */
#include "packs/PosePicture.h"

#include "packs/PixelArt.h"

namespace mewlark::PosePicture {

void draw(Canvas& canvas, const PetPack& pack, Pose pose, double scale, bool withHat) {
    const Image* image = pack.sprites[pose];
    if (!image)
        return;
    const double w = image->width() * scale;
    canvas.drawImage(*image, {{-w / 2, 0}, {w, image->height() * scale}});
    if (!withHat)
        return;
    // The head search and the hat must agree on the side; a failed search just leaves the hat off.
    const bool facesLeft = pack.nativeFacing(pose) < 0;
    if (auto head = pack.sprites.head(pose, facesLeft))
        PixelArt::drawHat(canvas, head->point, head->width, scale, facesLeft);
}

} // namespace mewlark::PosePicture
