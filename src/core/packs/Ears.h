#pragma once

#include "platform/Image.h"

#include <optional>

namespace mewlark {

// A pixel counts as part of the pet when its alpha exceeds half.
inline bool isOpaque(const Image& image, int x, int y) {
    return image.alphaAt(x, y) > 128;
}

// Pointed ears on top of a head: two peaks of its outline with a deep notch between them.
struct Ears {
    int crown; // the row where the top of the skull runs between the ears
    int left;  // the outer columns of the two ears
    int right;
};

// Looks at the outline of the rows [top, bottom), over the columns [first, last] and as far again
// as the rows are many beyond each side, so a head that the columns cut keeps its other ear.
// The notch must lie within [first, last] and be at least 6 % of the image height deep.
std::optional<Ears> findEars(const Image& image, int top, int bottom, int first, int last);

} // namespace mewlark
