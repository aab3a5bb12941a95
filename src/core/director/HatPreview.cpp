/*
 * Lays out the poses of a pack in a grid on a coloured background and writes it as a PNG. Size and
 * drawing both take their poses from posesWithImages(), so they agree on the number of rows.
 */
#include "director/HatPreview.h"

#include "packs/PosePicture.h"

#include <vector>

namespace mewlark {

namespace {

constexpr int posesPerRow = 5;
constexpr double cellWidth = 340;
constexpr double rowHeight = 300;

std::vector<Pose> posesWithImages(const PetPack& pack) {
    std::vector<Pose> poses;
    for (Pose pose : Poses::all)
        if (pack.sprites[pose])
            poses.push_back(pose);
    return poses;
}

} // namespace

Size hatPreviewSize(const PetPack& pack) {
    auto count = int(posesWithImages(pack).size());
    // Rounds up to whole rows: 11 poses give (11 + 4) / 5 = 3, and a pack without images gives 0
    // rows and so a height of 0.
    int rows = (count + posesPerRow - 1) / posesPerRow;
    return {cellWidth * posesPerRow, rowHeight * rows};
}

void drawHatPreview(Canvas& canvas, const PetPack& pack) {
    const Size size = hatPreviewSize(pack);
    canvas.fillRect({{0, 0}, size}, {0.2, 0.3, 0.45, 1});
    auto poses = posesWithImages(pack);
    for (int k = 0; k < int(poses.size()); ++k) {
        canvas.save();
        // Moves the origin to the middle of the column, 20 above the low edge of the row. The
        // first row has the highest y: of 11 poses, k = 6 lands at x 510 and y 900 - 600 + 20 =
        // 320.
        canvas.translate(cellWidth / 2 + cellWidth * (k % posesPerRow),
                         size.height - rowHeight * (k / posesPerRow + 1) + 20);
        PosePicture::draw(canvas, pack, poses[k], 1, true);
        canvas.restore();
    }
}

void hatPreview(const PetPack& pack, PictureWriter& writer, const std::filesystem::path& file) {
    writer.writePng(
        hatPreviewSize(pack), [&](Canvas& canvas) { drawHatPreview(canvas, pack); }, file);
}

} // namespace mewlark
