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

// Text is measured by the front end's fonts; this box holds any face's glyphs at the size:
// letters and digits of a fixed-width face (about 0.6 em), symbols and emoji (up to 1.4 em), and a
// light rim around them.
Rect textBox(const std::string& text, Point origin, double size) {
    double ems = 0.6;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            ems += 0.75;
        else if ((byte & 0xC0) != 0x80)
            ems += 1.4; // the first byte of a wider symbol
    }
    return {{origin.x - 0.3 * size, origin.y - 0.5 * size}, {ems * size, 2 * size}};
}

// A particle sways up to about 7 points to either side of its straight path as it rises.
constexpr double swayReach = 8;

// Where a particle paints from now (or its start) to the end of its life.
Rect pathBox(const Particle& particle, Point feet) {
    const Point now = textOrigin(particle, feet);
    const double left = particle.life - std::max(particle.age, 0.0);
    const Point last = now + Vector{particle.vel.dx * left, particle.vel.dy * left};
    Bounds path;
    path.add(textBox(particle.text, now, particle.size));
    path.add(textBox(particle.text, last, particle.size));
    const Rect box = path.rect();
    return {box.origin + Vector{-swayReach, 0}, {box.size.width + 2 * swayReach, box.size.height}};
}

} // namespace

BodyPlacement::BodyPlacement(const PetPack& pack, const CatLook& look, Point feet)
    : origin{feet.x + look.facing * look.pawJab, feet.y + look.lift},
      // Times facing, so a positive tilt lifts the nose whichever way the pet looks.
      angle(look.tilt * pi / 180 * look.facing),
      // Mirrored exactly when the art faces the other way; squashing widens the body.
      sx(pack.nativeFacing(look.pose) * look.facing / std::sqrt(std::max(look.squash, 0.5))),
      sy(look.squash) {}

Point BodyPlacement::apply(Point p) const {
    const double x = p.x * sx, y = p.y * sy;
    return {origin.x + x * std::cos(angle) - y * std::sin(angle),
            origin.y + x * std::sin(angle) + y * std::cos(angle)};
}

bool CatPicture::sameBody(const CatPicture& other) const {
    return image == other.image && x == other.x && y == other.y && width == other.width &&
           height == other.height && tilt == other.tilt && hat == other.hat;
}

void CatPicture::capture(const PetPack& pack, double size, const CatLook& look, Point feet) {
    const double s = size;
    Bounds body;

    image = pack.sprites[look.pose];
    hat = false;
    if (image) {
        const double w = image->width() * s;
        const double h = image->height() * s;
        const double n = pack.nativeFacing(look.pose);
        const BodyPlacement placement(pack, look, feet);
        x = whole(placement.origin.x);
        y = whole(placement.origin.y);
        width = whole(w * placement.sx);
        height = whole(h * placement.sy);
        tilt = whole(placement.angle * std::hypot(w / 2, h));
        addCorners(body, placement, {{-w / 2, 0}, {w, h}});
        if (look.hat)
            if (auto head = pack.sprites.head(look.pose, n < 0)) {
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
    Bounds reach;
    std::size_t count = 0;
    for (const Particle& particle : look.particles) {
        reach.add(pathBox(particle, feet));
        if (particle.age <= 0)
            continue;
        if (count == texts.size())
            texts.emplace_back();
        Text& text = texts[count++];
        const Point origin = textOrigin(particle, feet);
        text.text = particle.text;
        text.colour = {channel(particle.color.r), channel(particle.color.g),
                       channel(particle.color.b), channel(opacity(particle))};
        text.x = whole(origin.x);
        text.y = whole(origin.y);
        text.size = whole(particle.size);
        painted.add(textBox(text.text, {double(text.x), double(text.y)}, text.size));
    }
    texts.resize(count);
    textRegion = painted.rect();
    textReach = reach.rect();
}

} // namespace mewlark
