#pragma once

#include "props/Prop.h"

#include <optional>
#include <vector>

namespace mewlark {

// Collects, once a frame, the rectangles of the props window whose picture changed, so that the
// window repaints those and nothing else. Props are compared with what was reported last frame;
// flakes, sparkles and the placing hint report their moves as they make them.
class PropsRepaint {
  public:
    PropsRepaint() { dirty.reserve(256); }

    void begin() { dirty.clear(); }
    void add(Rect rect);
    // One rectangle when the two overlap, both otherwise.
    void change(Rect before, Rect after);
    // origin: the window's origin on the desktop; u: the drawing unit.
    void compare(const std::vector<Prop>& props, Point origin, double u);
    void comparePlacing(std::optional<Rect> box);
    // Everything will be repainted anyway: report every prop anew from the next frame on.
    void forget() { drawn_.clear(); }

    std::vector<Rect> dirty; // this frame's changed rectangles, in view coordinates

  private:
    struct Drawn {
        PropID id;
        PropKind kind;
        Rect box;
        double age = 0;
    };
    std::vector<Drawn> drawn_;
    std::optional<Rect> placing_;
};

} // namespace mewlark
