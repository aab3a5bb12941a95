/*
 * Holds the santa hat as a grid of letters, turns it into an image once and draws it on a pet's
 * head. buildHat looks each letter up in hatColor, and drawHat places the shared result relative
 * to the head point.
 */
#include "packs/PixelArt.h"

#include "platform/Color.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace mewlark::PixelArt {

namespace {

// Each string is a row of pixels. All must be as long as the first, whose length buildHat uses as
// the width for every row.
constexpr std::array<std::string_view, 12> hatGrid = {
    ".WW.............", "WWWWK...........", ".WWKRK..........", "...KRRKK........",
    "....KRRRKK......", "....KRRRRRKK....", "...KRRRRRRRRK...", "...KRrRRRRRRRK..",
    "..KRrrRRRRRRRRK.", ".KWWWWWWWWWWWWWK", ".KWwWWWwWWWWwWWK", "..KKKKKKKKKKKKK.",
};

std::optional<Color> hatColor(char letter) {
    switch (letter) {
    case 'K':
        return Color{0.22, 0.10, 0.10, 1};
    case 'R':
        return Color{0.86, 0.13, 0.16, 1};
    case 'r':
        return Color{0.62, 0.06, 0.10, 1};
    case 'W':
        return Color::grey(0.98);
    case 'w':
        return Color{0.82, 0.84, 0.90, 1};
    default:
        return std::nullopt;
    }
}

std::uint8_t channel(double value) {
    // Expects 0 to 1, where 0.86 becomes 219; a value outside would wrap in the cast.
    return std::uint8_t(std::lround(value * 255));
}

Image buildHat() {
    const int width = int(hatGrid[0].size());
    const int height = int(hatGrid.size());
    // Starts out all zero, so letters without a colour, such as the dots, stay fully transparent.
    std::vector<std::uint8_t> rgba(std::size_t(width * height * 4), 0);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (auto color = hatColor(hatGrid[row][column])) {
                auto* pixel = &rgba[std::size_t(row * width + column) * 4];
                pixel[0] = channel(color->r);
                pixel[1] = channel(color->g);
                pixel[2] = channel(color->b);
                pixel[3] = channel(color->a);
            }
    return Image(width, height, std::move(rgba));
}

} // namespace

const Image& santaHat() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Image hat = buildHat();
    return hat;
}

void drawHat(Canvas& canvas, Point head, double width, double scale, bool mirrored) {
    const Image& hat = santaHat();
    canvas.save();
    canvas.translate(head.x * scale, head.y * scale);
    // Set before the rotation, so that the tilt is mirrored along with the hat.
    if (mirrored)
        canvas.scale(-1, 1);
    canvas.rotate(0.12);
    const double w = width * scale * 1.15;
    // Keeps the grid's 16 to 12 shape: a head 100 wide at scale 1 gives w = 115 and h = 86.25.
    const double h = w * hat.height() / hat.width();
    canvas.drawImage(hat, {{-0.55 * w, -0.22 * h}, {w, h}});
    canvas.restore();
}

} // namespace mewlark::PixelArt
