/*
 * Paints the pet and its floating texts, and tells whether and where a new painting is needed. It
 * holds pointers to the pack, settings and look, so later changes to them show without another
 * call to show. Drawing records its picture in drawn_; pictureChanged captures the present one in
 * next_ and compares the two. changedRegions and reach only read those pictures, so they need
 * pictureChanged to run first.
 */
#include "pet/CatView.h"

#include "packs/PixelArt.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {
// Text darker than this (in every channel) gets a light rim.
constexpr double darkText = 0.4;
constexpr Color haloColour = Color::grey(1, 0.85);
} // namespace

void CatView::show(const PetPackRef& pack, const Settings& settings, const CatLook& look) {
    pack_ = &pack;
    settings_ = &settings;
    look_ = &look;
}

// Follows all three pointers, so callers check showing() first; show sets the settings together
// with the other two.
void CatView::capture(CatPicture& picture) const {
    picture.capture(**pack_, settings_->size(), *look_, feet);
}

void CatView::draw(Canvas& canvas, Size) {
    if (!showing())
        return;
    drawBody(canvas);
    drawParticles(canvas);
    // Without this record pictureChanged would go on comparing with an older picture and report a
    // change that is already painted.
    capture(drawn_);
}

bool CatView::pictureChanged() {
    if (!showing())
        return false;
    capture(next_);
    return next_ != drawn_;
}

namespace {

// An empty rectangle is left out, or its corner would stretch the result: an empty one at (0, 0)
// would pull a small one at (50, 50) out to the origin.
Rect united(Rect a, Rect b) {
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    const Point low{std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())};
    return {low, {std::max(a.maxX(), b.maxX()) - low.x, std::max(a.maxY(), b.maxY()) - low.y}};
}

} // namespace

const std::vector<Rect>& CatView::changedRegions() {
    changed_.clear();
    // The old and new places are joined, so the old body is wiped as well as the new one painted.
    if (!next_.sameBody(drawn_))
        changed_.push_back(united(drawn_.bodyRegion, next_.bodyRegion));
    if (next_.texts != drawn_.texts)
        changed_.push_back(united(drawn_.textRegion, next_.textRegion));
    std::erase_if(changed_, [](const Rect& r) { return r.isEmpty(); });
    return changed_;
}

Rect CatView::reach() const {
    return united(next_.bodyRegion, next_.textReach);
}

void CatView::drawBody(Canvas& canvas) const {
    const PetPack& pack = **pack_;
    const Image* image = pack.sprites[look_->pose];
    if (!image)
        return;
    const double s = settings_->size();
    const double w = image->width() * s;
    const double h = image->height() * s;
    const double n = pack.nativeFacing(look_->pose);
    const BodyPlacement body(pack, *look_, feet);

    canvas.save();
    canvas.translate(body.origin.x, body.origin.y);
    canvas.rotate(body.angle);
    canvas.scale(body.sx, body.sy);
    // Centred on the feet point with one edge on it, so tilt and squash pivot at the feet. A width
    // of 64 spans -32 to 32.
    canvas.drawImage(*image, {{-w / 2, 0}, {w, h}});
    // Drawn inside the body's transform, so the hat tilts and squashes along; a pose without a
    // known head gets none.
    if (look_->hat)
        if (auto head = pack.sprites.head(look_->pose, n < 0))
            PixelArt::drawHat(canvas, head->point, head->width, s, n < 0);
    canvas.restore();
}

void CatView::drawParticles(Canvas& canvas) const {
    // Speech last: a heart floating through a bubble must not garble its text.
    for (const bool speech : {false, true})
        for (const Particle& particle : look_->particles)
            if (particle.speech == speech)
                drawParticle(canvas, particle);
}

void CatView::drawParticle(Canvas& canvas, const Particle& particle) const {
    if (particle.age <= 0)
        return;
    const Font font{particle.size, FontWeight::bold, FontFace::monoBold};
    const Point origin = textOrigin(particle, feet);
    // Fades the rim along with the text: at 0.5 the rim's alpha of 0.85 becomes 0.425.
    const double alpha = opacity(particle);
    const Color color = particle.color.withAlpha(alpha);
    // Dark words and letters would vanish over a dark window without a light rim.
    if (std::max({color.r, color.g, color.b}) < darkText)
        canvas.drawHaloText(particle.text, origin, font, color,
                            haloColour.withAlpha(haloColour.a * alpha));
    else
        canvas.drawText(particle.text, origin, font, color);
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
