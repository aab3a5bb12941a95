#include "pet/CatView.h"

#include "packs/PixelArt.h"
#include "pet/CatMath.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {
// Text darker than this (in every channel) gets a light rim.
constexpr double darkText = 0.4;
constexpr Color haloColour = Color::grey(1, 0.85);
} // namespace

void CatView::draw(Canvas& canvas, Size bounds) {
    if (!cat)
        return;
    const double middle = bounds.width / 2;
    drawBody(canvas, middle);
    drawParticles(canvas, middle);
}

void CatView::drawBody(Canvas& canvas, double middle) const {
    const PetPack& pack = *cat->pack();
    const Image* image = pack.sprites[cat->pose];
    if (!image)
        return;
    const double s = cat->settings.size();
    const double w = image->width() * s;
    const double h = image->height() * s;
    const double n = pack.nativeFacing(cat->pose);

    canvas.save();
    canvas.translate(cat->facing * cat->pawJab + middle, cat->lift + basePad);
    // Times facing, so a positive tilt lifts the nose whichever way the pet looks.
    canvas.rotate(cat->tilt * pi / 180 * cat->facing);
    // Mirrored exactly when the art faces the other way; squashing widens the body.
    canvas.scale(n * cat->facing / std::sqrt(std::max(cat->squash, 0.5)), cat->squash);
    canvas.drawImage(*image, {{-w / 2, 0}, {w, h}});
    if (cat->hat)
        if (auto head = pack.sprites.head(cat->pose, n < 0))
            PixelArt::drawHat(canvas, head->point, head->width, s, n < 0);
    canvas.restore();
}

void CatView::drawParticles(Canvas& canvas, double middle) const {
    for (const Particle& particle : cat->particles) {
        if (particle.age <= 0)
            continue;
        const double fadeIn = std::min(particle.age / 0.15, 1.0);
        const double fadeOut = std::clamp((particle.life - particle.age) * 2, 0.0, 1.0);
        const Font font{particle.size, FontWeight::bold, FontFace::monoBold};
        const Point origin{particle.offset.x + middle - 0.3 * particle.size,
                           particle.offset.y + basePad};
        const double alpha = fadeIn * fadeOut;
        const Color color = particle.color.withAlpha(alpha);
        // Dark words and letters would vanish over a dark window without a light rim.
        if (std::max({color.r, color.g, color.b}) < darkText)
            canvas.drawHaloText(particle.text, origin, font, color,
                                haloColour.withAlpha(haloColour.a * alpha));
        else
            canvas.drawText(particle.text, origin, font, color);
    }
}

void CatView::mouseDown(Point) {
    if (onDown)
        onDown();
}

void CatView::mouseDragged(Point) {
    if (onDrag)
        onDrag();
}

void CatView::mouseUp(Point) {
    if (onUp)
        onUp();
}

} // namespace mewlark
