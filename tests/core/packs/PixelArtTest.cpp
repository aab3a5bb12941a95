#include "packs/PixelArt.h"
#include "director/HatPreview.h"

#include "PackFixture.h"
#include "RecordingCanvas.h"
#include "TempFolder.h"

#include <array>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;
using Kind = RecordingCanvas::Kind;

TEST(PixelArt, HatIsSixteenByTwelveWithItsBobbleTopLeft) {
    const Image& hat = PixelArt::santaHat();
    EXPECT_EQ(hat.width(), 16);
    EXPECT_EQ(hat.height(), 12);
    EXPECT_EQ(hat.alphaAt(0, 0), 0);
    EXPECT_EQ(hat.alphaAt(1, 0), 255);
    // Four bytes per pixel, row by row from the top: row 0, column 1 starts at byte 4. Grey 0.98
    // is 0.98 * 255 = 249.9, rounded to 250.
    const auto* white = &hat.rgba()[(0 * 16 + 1) * 4];
    EXPECT_EQ(white[0], 250); // grey 0.98
    EXPECT_EQ(hat.alphaAt(15, 11), 0);
}

// One pixel of each colour the hat's grid uses, and one left clear.
TEST(PixelArt, HatColoursByLetter) {
    struct Pixel {
        // Used only to tell which pixel failed.
        const char* letter;
        int x, y;
        std::array<int, 4> rgba;
    };
    const Pixel pixels[] = {{"K", 3, 2, {56, 26, 26, 255}},     {"R", 4, 2, {219, 33, 41, 255}},
                            {"r", 5, 7, {158, 15, 26, 255}},    {"W", 1, 0, {250, 250, 250, 255}},
                            {"w", 3, 10, {209, 214, 230, 255}}, {".", 0, 0, {0, 0, 0, 0}}};
    const Image& hat = PixelArt::santaHat();
    for (const Pixel& p : pixels) {
        // For K at (3, 2) this is (2 * 16 + 3) * 4 = byte 140.
        const auto* at = &hat.rgba()[std::size_t(p.y * 16 + p.x) * 4];
        EXPECT_EQ((std::array<int, 4>{at[0], at[1], at[2], at[3]}), p.rgba) << p.letter;
    }
}

TEST(PixelArt, HatScalesWithTheHeadAndSinksBelowIt) {
    RecordingCanvas canvas;
    PixelArt::drawHat(canvas, {10, 50}, 40, 2, false);
    auto images = canvas.of(Kind::image);
    ASSERT_EQ(images.size(), 1u);
    // 69 / 92 is 12 / 16, so the hat keeps its shape.
    EXPECT_DOUBLE_EQ(images[0]->rect.size.width, 92);
    EXPECT_DOUBLE_EQ(images[0]->rect.size.height, 69);
    // The offsets are measured from the head point, which the translate has made the origin: x is
    // -50.6 and y is -15.18, so the lower edge lies below that point.
    EXPECT_DOUBLE_EQ(images[0]->rect.origin.x, -0.55 * 92);
    EXPECT_DOUBLE_EQ(images[0]->rect.origin.y, -0.22 * 69);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"save", "translate", "rotate", "restore"}));
    EXPECT_FALSE(images[0]->transform.mirrored());
}

TEST(PixelArt, MirroredHatFlipsBeforeItTilts) {
    RecordingCanvas canvas;
    PixelArt::drawHat(canvas, {10, 50}, 40, 1, true);
    // The scale has to come before the rotate, so that the tilt is mirrored along with the
    // picture. The other way round, the flipped hat would still lean to the same side.
    EXPECT_EQ(canvas.calls,
              (std::vector<std::string>{"save", "translate", "scale", "rotate", "restore"}));
    EXPECT_TRUE(canvas.of(Kind::image)[0]->transform.mirrored());
}

TEST(HatPreview, RowsOfFivePosesWithAHatOnEach) {
    TempFolder folder;
    // Ten poses fill two rows of five; the eight required ones make five and three, which is two
    // rows again.
    for (auto [poses, rows] : {std::pair{allPoses(), 2}, std::pair{requiredPoses(), 2}}) {
        writePack(folder / "tabby", petJson("Tabby"), poses, 100, 80);
        auto pack = PetPack::load(folder / "tabby", [](const std::string&) {});
        ASSERT_TRUE(pack);
        ASSERT_TRUE(pack->loadSprites([](const std::string&) {}));
        RecordingPictureWriter writer;
        hatPreview(*pack, writer, folder / "sheet.png");
        EXPECT_EQ(writer.size, (Size{1700, 300.0 * rows}));
        EXPECT_EQ(writer.file, folder / "sheet.png");
        auto images = writer.canvas.of(Kind::image);
        ASSERT_EQ(images.size(), poses.size() * 2) << "every pose and its hat";
        // The first pose stands at (170, H - 300 + 20); the sixth starts the second row.
        EXPECT_EQ(images[0]->origin(), (Point{170 - 50, 300.0 * rows - 280}));
        // Each pose adds two images, itself and its hat, so the sixth pose is at index 10. With
        // two rows its y is 600 - 580 = 20.
        EXPECT_EQ(images[10]->origin(), (Point{170 - 50, 300.0 * rows - 580}));
        // Otherwise eat.png and squat.png from the first round would still be there in the second,
        // which expects only the required poses.
        std::filesystem::remove_all(folder / "tabby");
    }
}

} // namespace
} // namespace mewlark
