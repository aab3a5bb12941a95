/*
 * Works out how far each drawn thing can reach, as rectangles with y growing upwards, and how long
 * a prop's look goes on changing. Each drawn shape gets a box with a small margin, and looks made
 * of several parts join theirs with unite(). Most lengths grow with the unit u, but the roll
 * distances are fixed.
 */
#include "props/PropLooks.h"

#include <algorithm>

namespace mewlark::PropLooks {

namespace {

constexpr double antialiasing = 2;

// Takes four edges and moves each outwards by the margin: 0, 0, 10, 10 gives the origin (-2, -2)
// and a size of 14 by 14.
Rect box(double left, double bottom, double right, double top) {
    return {{left - antialiasing, bottom - antialiasing},
            {right - left + 2 * antialiasing, top - bottom + 2 * antialiasing}};
}

// Crumbs "·:·" beside a chewed slipper or letter.
Rect withCrumbs(Rect emoji, Point at, double u, double offset) {
    return unite(emoji, emojiBounds({at.x + offset * u, at.y - 4}, 0.35 * u));
}

} // namespace

// An empty rectangle adds nothing, so a union can be gathered in a loop that starts from an empty
// one, without being stretched to that one's origin.
Rect unite(Rect a, Rect b) {
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    const double left = std::min(a.minX(), b.minX());
    const double bottom = std::min(a.minY(), b.minY());
    return {{left, bottom},
            {std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - bottom}};
}

Rect emojiBounds(Point at, double size) {
    // The glyph box reaches about 0.65 size sideways and 1.15 size up from its anchor; any
    // rotation keeps it within this radius.
    const double r = 1.4 * size;
    return box(at.x - r, at.y - r, at.x + r, at.y + r);
}

double settleTime(PropType type) {
    switch (type) {
    case PropType::puddle:
        return puddleSpread;
    case PropType::soil:
        return soilSpread;
    case PropType::penDropped:
        return penRoll;
    case PropType::bauble:
        return baubleRoll;
    // These have their final look from the first frame, without even the fade-in that the default
    // case allows for.
    case PropType::glassTipped:
    case PropType::slipperChewed:
    case PropType::hole:
    case PropType::plantTipped:
    case PropType::paperBits:
    case PropType::sock:
    case PropType::letterChewed:
        return 0;
    default:
        return fadeIn;
    }
}

// The age is not read: the box holds the whole movement, so it stays the same while a prop rolls
// or spreads.
Rect bounds(const Prop& prop, Point at, double u) {
    const double m = at.x, o = at.y, dir = prop.kind.direction();
    switch (prop.kind.type) {
    case PropType::glassTipped:
        return emojiBounds({m + 0.3 * u * dir, o}, u);
    case PropType::puddle:
        return box(m - 1.1 * u, o - 0.275 * u, m + 1.1 * u, o + 0.275 * u);
    case PropType::poop:
    case PropType::pen:
    case PropType::sock:
        return emojiBounds(at, 0.8 * u);
    case PropType::slipperChewed:
        return withCrumbs(emojiBounds(at, u), at, u, 0.4);
    case PropType::hole:
        return box(m - 0.9 * u - 5, o - 0.18 * u, m + 0.95 * u + 5, o + 0.24 * u);
    // Start and end of the roll together: with u = 40, a pen at x = 100 rolling right is centred
    // on 100 and then 145, and the box runs from 53.2 to 191.8.
    case PropType::penDropped:
        return unite(emojiBounds({m, o - 2}, 0.8 * u),
                     emojiBounds({m + penRollDistance * dir, o - 2}, 0.8 * u));
    case PropType::plant:
        return emojiBounds(at, 1.1 * u);
    case PropType::plantTipped:
        return emojiBounds({m + 0.4 * u * dir, o - 2}, 1.1 * u);
    case PropType::soil:
        return box(m - 1.25 * u, o - 0.25 * u, m + 1.1 * u, o + 0.35 * u);
    case PropType::roll:
    case PropType::present:
        return emojiBounds(at, 0.9 * u);
    case PropType::paperBits:
        // Pieces start within 1.4 u sideways and reach 0.26 u further, rotated about their centres.
        return unite(box(m - 1.6 * u, o - 0.45 * u, m + 1.85 * u, o + 0.7 * u),
                     emojiBounds({m - 0.2 * u, o}, 0.75 * u));
    case PropType::letter:
        return emojiBounds(at, 0.85 * u);
    case PropType::letterChewed:
        return withCrumbs(emojiBounds(at, 0.85 * u), at, u, 0.45);
    case PropType::tree:
        return emojiBounds(at, 2.6 * u);
    case PropType::bauble: {
        // A roll to the left ends at the smaller x, so the edges are sorted before the box is
        // made: from 100 it ends at 30, which becomes the left side.
        const double rolled = m + baubleRollDistance * dir;
        return box(std::min(m, rolled) - 0.2 * u, o, std::max(m, rolled) + 0.2 * u,
                   o + 1.2 * u + 0.45 * u);
    }
    default: // bowl, glass, slipper
        return emojiBounds(at, u);
    }
}

Rect bounds(const Flake& flake) {
    const double r = flake.size / 2;
    return box(flake.pos.x - r, flake.pos.y - r, flake.pos.x + r, flake.pos.y + r);
}

Rect bounds(const Sparkle& sparkle) {
    return emojiBounds({sparkle.pos.x, sparkle.pos.y + 30 * sparkle.age}, 28 + 20 * sparkle.age);
}

// Centre and radius both change evenly with age, so each edge moves evenly too and is furthest out
// at the start or the end. Two boxes therefore cover all ages between.
Rect lifeBounds(const Sparkle& sparkle) {
    return unite(bounds(Sparkle{sparkle.pos, 0}), bounds(Sparkle{sparkle.pos, Sparkle::life}));
}

Rect placingBounds(Point mouse, double u, double hintWidth) {
    const Rect hint =
        box(mouse.x - hintWidth / 2 - 12, mouse.y - 52, mouse.x + hintWidth / 2 + 12, mouse.y - 26);
    return unite(emojiBounds(mouse, u), hint);
}

} // namespace mewlark::PropLooks
