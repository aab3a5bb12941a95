/*
 * Draws a pack as one sheet: a header, then a light and a dark panel side by side, with a row for
 * each pose that has an image. Each row shows the pose four times, at two scales, bare and with
 * the hat. Size and drawing share the same layout functions, so a canvas made to the one fits the
 * other when both get the same default scale. Layout is in unshrunk units with y growing upwards,
 * and one scale on the canvas shrinks it all.
 */
#include "packs/PackSheet.h"

#include "packs/PoseMeasures.h"
#include "packs/PosePicture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mewlark::PackSheet {

namespace {

constexpr double gap = 24;
// Must stay above 54, the depth at which draw sets the note below the sheet's top.
constexpr double headerHeight = 64;
constexpr double labelHeight = 22;
constexpr Color light = Color::grey(0.93);
constexpr Color dark = Color::grey(0.17);
constexpr Color headBox{0.0, 0.62, 0.86, 1};
constexpr Color feetLine{0.86, 0.1, 0.62, 1};
constexpr Color ground{0.2, 0.7, 0.3, 1};
const Font headerFont{20, FontWeight::bold};
const Font noteFont{13};
const Font labelFont{13, FontWeight::semibold};

struct Cell {
    double scale; // 1 or the default scale
    bool hat;
};

// Uses the same test by which drawPanel skips a pose; if the two differed, the sheet's height
// would not match its rows.
int poseCount(const PetPack& pack) {
    return int(std::count_if(Poses::all.begin(), Poses::all.end(),
                             [&](Pose pose) { return pack.sprites[pose] != nullptr; }));
}

// Left to right. panelWidth and drawPanel both walk this list, so a cell added here widens the
// panel as well.
std::array<Cell, 4> cells(double defaultScale) {
    return {{{1, false}, {1, true}, {defaultScale, false}, {defaultScale, true}}};
}

// For poses 100 wide and a default scale of 0.5: 24 + 2 x (100 + 24) + 2 x (50 + 24) = 420.
double panelWidth(Size poseSize, double defaultScale) {
    double width = gap;
    for (const Cell& cell : cells(defaultScale))
        width += poseSize.width * cell.scale + gap;
    return width;
}

// The hat rises above the head, into the room over each pose.
double hatRoom(Size poseSize) {
    return 0.2 * poseSize.height;
}

// Sized for the tallest pose at full scale, so rows are equal: 100 high gives 22 + 20 + 100 + 24 =
// 166.
double rowHeight(Size poseSize) {
    return labelHeight + hatRoom(poseSize) + poseSize.height + gap;
}

Size fullSize(const PetPack& pack, double defaultScale) {
    const Size poseSize = pack.sprites.maxSize();
    return {2 * panelWidth(poseSize, defaultScale),
            headerHeight + poseCount(pack) * rowHeight(poseSize)};
}

// Never enlarges. The gaps alone make the sheet 240 wide, so the division never meets zero.
double shrink(const PetPack& pack, double defaultScale) {
    const Size full = fullSize(pack, defaultScale);
    return std::min(1.0, largestSide / std::max(full.width, full.height));
}

// The bare pose's marks: the ground the app stands it on, where its feet stop, its head.
void drawMarks(Canvas& canvas, const PetPack& pack, Pose pose, double scale) {
    // The pose must have an image. The origin is the middle of the picture's bottom edge, on the
    // ground.
    const Image& image = *pack.sprites[pose];
    const double w = image.width() * scale;
    // Reaches 6 past the picture on both sides, so it still shows when the feet line lies on top
    // of it.
    canvas.strokeLine({-w / 2 - 6, 0}, {w / 2 + 6, 0}, 1, ground);
    if (auto below = PoseMeasures::rowsBelowFeet(image)) {
        const double y = *below * scale;
        canvas.strokeLine({-w / 2, y}, {w / 2, y}, 1, feetLine);
    }
    if (auto head = pack.sprites.head(pose, pack.nativeFacing(pose) < 0)) {
        const double side = head->width * scale;
        const Point at{head->point.x * scale, head->point.y * scale};
        // The box is not centred on the head point: with a side of 20 it runs from 10 below the
        // point to 5 above.
        canvas.strokeRect({{at.x - side / 2, at.y - side / 2}, {side, side * 0.75}}, 1, headBox);
        canvas.fillOval({{at.x - 2, at.y - 2}, {4, 4}}, headBox);
    }
}

void drawPanel(Canvas& canvas, const PetPack& pack, double defaultScale, double x, double top,
               bool onDark) {
    const Size poseSize = pack.sprites.maxSize();
    const double width = panelWidth(poseSize, defaultScale);
    const Color text = onDark ? Color::grey(0.92) : Color::grey(0.12);
    canvas.fillRect({{x, 0}, {width, top}}, onDark ? dark : light);
    double rowTop = top;
    for (Pose pose : Poses::all) {
        const Image* image = pack.sprites[pose];
        if (!image)
            continue;
        const std::string label = std::string(Poses::rawValue(pose)) + ".png  " +
                                  std::to_string(image->width()) + " x " +
                                  std::to_string(image->height());
        canvas.drawText(label, {x + gap, rowTop - labelHeight + 4}, labelFont, text);
        // With rowTop at 498 and poses 100 high, the ground is at 498 - 22 - 20 - 100 = 356, which
        // leaves the gap of 24 above the next row at 332.
        const double groundY = rowTop - labelHeight - hatRoom(poseSize) - poseSize.height;
        double cellX = x + gap;
        for (const Cell& cell : cells(defaultScale)) {
            const double cellWidth = poseSize.width * cell.scale;
            // Each cell moves the origin to its own ground, and restore undoes that, because cellX
            // and groundY are counted from the sheet's corner.
            canvas.save();
            canvas.translate(cellX + cellWidth / 2, groundY);
            PosePicture::draw(canvas, pack, pose, cell.scale, cell.hat);
            if (!cell.hat)
                drawMarks(canvas, pack, pose, cell.scale);
            canvas.restore();
            cellX += cellWidth + gap;
        }
        // Reached only for drawn poses, so a missing one leaves no empty row.
        rowTop -= rowHeight(poseSize);
    }
}

std::string percent(double factor) {
    return std::to_string(int(std::round(factor * 100))) + " %";
}

} // namespace

Size size(const PetPack& pack, double defaultScale) {
    const Size full = fullSize(pack, defaultScale);
    const double factor = shrink(pack, defaultScale);
    // Rounded up so that a part of a pixel at the edge is not cut off.
    return {std::ceil(full.width * factor), std::ceil(full.height * factor)};
}

void draw(Canvas& canvas, const PetPack& pack, double defaultScale) {
    const Size full = fullSize(pack, defaultScale);
    const double factor = shrink(pack, defaultScale);
    canvas.save();
    // From here on everything is placed in unshrunk units, header and text included, so the text
    // shrinks along with the poses.
    canvas.scale(factor, factor);
    const double panel = full.width / 2;
    const double top = full.height - headerHeight;
    canvas.fillRect({{0, top}, {full.width, headerHeight}}, Color::grey(1));
    const std::string title = pack.name() + "  ·  " + (pack.isDog() ? "dog" : "cat") + "  ·  " +
                              pack.they() + "  ·  " + std::to_string(poseCount(pack)) +
                              " poses  ·  folder " + pack.id;
    canvas.drawText(title, {gap, full.height - 30}, headerFont, Color::grey(0.1));
    std::string note = "Each pose at its own size and at the pet's default size (" +
                       percent(defaultScale) + "), bare and in the santa hat. Blue: the head " +
                       "the hat finds. Pink: where the feet stop. Green: the ground.";
    if (factor < 1)
        note += " Sheet drawn at " + percent(factor) + ".";
    canvas.drawText(note, {gap, full.height - 54}, noteFont, Color::grey(0.3));
    drawPanel(canvas, pack, defaultScale, 0, top, false);
    drawPanel(canvas, pack, defaultScale, panel, top, true);
    canvas.restore();
}

} // namespace mewlark::PackSheet
