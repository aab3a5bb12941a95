/*
 * Scans a pose image pixel by pixel for two separate measures: the empty rows at its bottom and
 * the opaque part of its border.
 */
#include "packs/PoseMeasures.h"

#include "packs/Ears.h"

namespace mewlark::PoseMeasures {

std::optional<int> rowsBelowFeet(const Image& image) {
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (isOpaque(image, x, y))
                return image.height() - 1 - y;
    return std::nullopt;
}

double opaqueEdgeShare(const Image& image) {
    const int w = image.width(), h = image.height();
    int opaque = 0, total = 0;
    auto count = [&](int x, int y) {
        ++total;
        opaque += isOpaque(image, x, y) ? 1 : 0;
    };
    for (int x = 0; x < w; ++x) {
        count(x, 0);
        if (h > 1)
            count(x, h - 1);
    }
    // Starts at 1 and stops before the last row, so corners count once: 4 by 3 pixels give 4 + 4 +
    // 2 = 10.
    for (int y = 1; y + 1 < h; ++y) {
        count(0, y);
        if (w > 1)
            count(w - 1, y);
    }
    return total ? double(opaque) / total : 0;
}

} // namespace mewlark::PoseMeasures
