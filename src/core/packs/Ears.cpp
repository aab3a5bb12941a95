#include "packs/Ears.h"

#include <algorithm>
#include <vector>

namespace mewlark {

namespace {

constexpr double notchShare = 0.06;
constexpr int none = -1;

struct Notch {
    int column = none;
    int depth = 0;
};

// The deepest notch of one connected stretch of outline [from, to], its floor within [first, last]:
// the column lying farthest below the lower of the highest points on either side of it.
Notch deepestNotch(const std::vector<int>& outline, int from, int to, int first, int last) {
    std::vector<int> highestFromLeft(outline.size()), highestFromRight(outline.size());
    for (int x = from; x <= to; ++x)
        highestFromLeft[x] = x == from ? outline[x] : std::min(highestFromLeft[x - 1], outline[x]);
    for (int x = to; x >= from; --x)
        highestFromRight[x] = x == to ? outline[x] : std::min(highestFromRight[x + 1], outline[x]);
    Notch best;
    for (int c = std::max(from + 1, first); c <= std::min(to - 1, last); ++c) {
        const int depth = outline[c] - std::max(highestFromLeft[c - 1], highestFromRight[c + 1]);
        if (depth > best.depth)
            best = {c, depth};
    }
    return best;
}

// From a peak, outwards down the ear's outer edge while it falls no lower than the crown.
int outerEdge(const std::vector<int>& outline, int peak, int step, int from, int to, int crown) {
    int x = peak;
    while (x + step >= from && x + step <= to && outline[x + step] >= outline[x] &&
           outline[x + step] <= crown)
        x += step;
    return x;
}

} // namespace

std::optional<Ears> findEars(const Image& image, int top, int bottom, int first, int last) {
    const int reach = bottom - top;
    const int lo = std::max(0, first - reach);
    const int hi = std::min(image.width() - 1, last + reach);
    // Indexed by image column; none where the column has nothing in the rows.
    std::vector<int> outline(std::size_t(hi + 1), none);
    for (int x = lo; x <= hi; ++x)
        for (int y = top; y < bottom && outline[x] == none; ++y)
            if (isOpaque(image, x, y))
                outline[x] = y;

    for (int from = lo; from <= hi;) {
        if (outline[from] == none) {
            ++from;
            continue;
        }
        int to = from;
        while (to < hi && outline[to + 1] != none)
            ++to;
        const Notch notch = deepestNotch(outline, from, to, first, last);
        if (notch.depth >= notchShare * image.height()) {
            const int crown = outline[notch.column];
            const auto peakOf = [&](int begin, int end) {
                return int(std::min_element(outline.begin() + begin, outline.begin() + end) -
                           outline.begin());
            };
            const int leftPeak = peakOf(from, notch.column);
            const int rightPeak = peakOf(notch.column + 1, to + 1);
            return Ears{crown, outerEdge(outline, leftPeak, -1, from, to, crown),
                        outerEdge(outline, rightPeak, 1, from, to, crown)};
        }
        from = to + 1;
    }
    return std::nullopt;
}

} // namespace mewlark
