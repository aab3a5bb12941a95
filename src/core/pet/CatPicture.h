#pragma once

#include "geometry/Geometry.h"
#include "packs/PetPack.h"
#include "pet/CatLook.h"

#include <array>
#include <string>
#include <vector>

namespace mewlark {

// Where the body is drawn in the view, whose `feet` is where the pet stands: translated to the
// feet point (paw jab and lift included), then rotated by the tilt, then scaled to mirror, squash
// and stretch it.
struct BodyPlacement {
    Point origin;
    double angle;
    double sx;
    double sy;

    BodyPlacement(const PetPack& pack, const CatLook& look, Point feet);
    Point apply(Point p) const;
};

// The drawing origin of a particle's text in the view.
inline Point textOrigin(const Particle& particle, Point feet) {
    return {particle.offset.x + feet.x - 0.3 * particle.size, particle.offset.y + feet.y};
}

// What the pet's view shows, brought to whole pixels (and opacities to 8 bits): two equal pictures
// paint the same pixels, so a frame whose picture equals the last one drawn need not be painted.
struct CatPicture {
    struct Text {
        std::string text;
        std::array<int, 4> colour{}; // 0 to 255, the fade included in the alpha
        int x = 0;
        int y = 0;
        int size = 0;
        friend bool operator==(const Text&, const Text&) = default;
    };

    const Image* image = nullptr;
    int x = 0; // the feet point in the view, the paw jab included
    int y = 0;
    int width = 0; // the drawn body, signed when mirrored, after squash and stretch
    int height = 0;
    int tilt = 0; // how far the tilt moves the body's farthest corner
    bool hat = false;
    std::vector<Text> texts;
    // What the body and the texts paint, in view coordinates, with a margin; not compared.
    Rect bodyRegion;
    Rect textRegion;
    // Where the texts shown and those about to show will paint until they are gone, as they
    // drift on while the pet stays where it is.
    Rect textReach;

    bool sameBody(const CatPicture& other) const;
    bool operator==(const CatPicture& other) const {
        return sameBody(other) && texts == other.texts;
    }

    // The look of the pack's pet at this size. Reuses this picture's storage, so that steady
    // frames allocate nothing.
    void capture(const PetPack& pack, double size, const CatLook& look, Point feet);
};

} // namespace mewlark
