#include "pet/CatPicture.h"

#include "packs/PixelArt.h"
#include "pet/CatMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mewlark {

namespace {

constexpr double margin = 2;

int whole(double value) {
    return int(std::lround(value));
}

int channel(double component) {
    return whole(std::clamp(component, 0.0, 1.0) * 255);
}

// Grows a bounding box point by point.
struct Bounds {
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;

    void add(Point p) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    void add(Rect r) {
        add(r.origin);
        add(Point{r.maxX(), r.maxY()});
    }
    Rect rect() const {
        if (minX > maxX)
            return {};
        return {{minX - margin, minY - margin},
                {maxX - minX + 2 * margin, maxY - minY + 2 * margin}};
    }
};

void addCorners(Bounds& bounds, const BodyPlacement& body, Rect r) {
    for (Point corner : {r.origin, Point{r.maxX(), r.minY()}, Point{r.minX(), r.maxY()},
                         Point{r.maxX(), r.maxY()}})
        bounds.add(body.apply(corner));
}

std::size_t codePoints(const std::string& text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Text is measured by the front end's fonts; this box holds any face's glyphs, emoji included.
Rect textBox(const CatPicture::Text& text) {
    const double size = text.size;
    return {{text.x - 0.3 * size, text.y - 0.5 * size},
            {(double(codePoints(text.text)) * 1.4 + 0.6) * size, 2 * size}};
}

} // namespace

BodyPlacement::BodyPlacement(const Cat& cat, double middle, double basePad)
    : origin{cat.facing * cat.pawJab + middle, cat.lift + basePad},
      // Times facing, so a positive tilt lifts the nose whichever way the pet looks.
      angle(cat.tilt * pi / 180 * cat.facing),
      // Mirrored exactly when the art faces the other way; squashing widens the body.
      sx(cat.pack()->nativeFacing(cat.pose) * cat.facing / std::sqrt(std::max(cat.squash, 0.5))),
      sy(cat.squash) {}

Point BodyPlacement::apply(Point p) const {
    const double x = p.x * sx, y = p.y * sy;
    return {origin.x + x * std::cos(angle) - y * std::sin(angle),
            origin.y + x * std::sin(angle) + y * std::cos(angle)};
}

bool CatPicture::sameBody(const CatPicture& other) const {
    return image == other.image && x == other.x && y == other.y && width == other.width &&
           height == other.height && tilt == other.tilt && hat == other.hat;
}

void CatPicture::capture(const Cat& cat, Size bounds, double basePad) {
    const double middle = bounds.width / 2;
    const PetPack& pack = *cat.pack();
    const double s = cat.settings.size();
    Bounds body;

    image = pack.sprites[cat.pose];
    hat = false;
    if (image) {
        const double w = image->width() * s;
        const double h = image->height() * s;
        const double n = pack.nativeFacing(cat.pose);
        const BodyPlacement placement(cat, middle, basePad);
        x = whole(placement.origin.x);
        y = whole(placement.origin.y);
        width = whole(w * placement.sx);
        height = whole(h * placement.sy);
        tilt = whole(placement.angle * std::hypot(w / 2, h));
        addCorners(body, placement, {{-w / 2, 0}, {w, h}});
        if (cat.hat)
            if (auto head = pack.sprites.head(cat.pose, n < 0)) {
                hat = true;
                // The hat leans and overhangs the head; a square around it holds it whole.
                const double reach = head->width * s * 2;
                addCorners(body, placement,
                           {{head->point.x * s - reach, head->point.y * s - reach},
                            {2 * reach, 2 * reach}});
            }
    } else {
        x = y = width = height = tilt = 0;
    }

    bodyRegion = body.rect();

    Bounds painted;
    std::size_t count = 0;
    for (const Particle& particle : cat.particles) {
        if (particle.age <= 0)
            continue;
        if (count == texts.size())
            texts.emplace_back();
        Text& text = texts[count++];
        const Point origin = textOrigin(particle, middle, basePad);
        text.text = particle.text;
        text.colour = {channel(particle.color.r), channel(particle.color.g),
                       channel(particle.color.b), channel(opacity(particle))};
        text.x = whole(origin.x);
        text.y = whole(origin.y);
        text.size = whole(particle.size);
        painted.add(textBox(text));
    }
    texts.resize(count);
    textRegion = painted.rect();
}

} // namespace mewlark
