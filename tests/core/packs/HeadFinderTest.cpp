/*
 * Checks where the head is found in a pet picture, so that a hat can be placed on it, and how a
 * sprite bank keeps the results. Pictures are painted as opaque blocks on a transparent ground,
 * and findHead gets the picture, the pose and the facing. It looks for the first row with two
 * opaque neighbours in the columns allowed for the pose, then measures a band of rows from there.
 * The resulting point counts x from the picture's middle and y up from its bottom edge, while the
 * blocks are painted with row 0 at the top.
 */
#include "CaseName.h"
#include "packs/SpriteBank.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

// A transparent w x h picture with chosen opaque pixels.
struct Canvas {
    // The bytes run row by row from the top, four to a pixel, with alpha as the fourth.
    int w, h;
    std::vector<std::uint8_t> rgba;
    Canvas(int w, int h) : w(w), h(h), rgba(std::size_t(w * h * 4), 0) {}
    // Both corners are included, so x1 must stay below w and y1 below h. Only alpha is written and
    // the colour stays 0, which is enough because the search goes by opacity.
    void paint(int x0, int y0, int x1, int y1, std::uint8_t alpha = 255) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                rgba[std::size_t(y * w + x) * 4 + 3] = alpha;
    }
    Image image() const { return Image(w, h, rgba); }
};

// One case puts a single mark in an otherwise empty picture, so whether a head is found tells
// whether the mark's two columns are both searched.
struct SearchCase {
    const char* name;
    Pose pose;
    bool facesLeft;
    int firstColumn; // a two-pixel mark in row 10, at this column and the next
    bool found;
};

class HeadSearchColumns : public testing::TestWithParam<SearchCase> {};

// For a 100 x 80 image: walking right searches 58..99, walking left 0..42, idle everything.
TEST_P(HeadSearchColumns, SearchOnlyTheFacingShare) {
    const auto& c = GetParam();
    Canvas canvas(100, 80);
    // Both pixels must lie in the searched share. Walking right, a mark at 57 has only its second
    // pixel inside 58..99 and is missed. Walking left, one at 41 just fits, as column 42 is still
    // searched.
    canvas.paint(c.firstColumn, 10, c.firstColumn + 1, 10);
    EXPECT_EQ(findHead(canvas.image(), c.pose, c.facesLeft).has_value(), c.found) << c.name;
}

// Pairs of cases pin the first searched column from both sides: the mark is found there and missed
// one column earlier. On this 100-wide picture the column equals the percentage, so a run is
// searched from 60 % of the width, a pounce or a squat from 55 %, sleep from 70 % and eating from
// 80 %. Idle and watch use the whole width.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadSearchColumns,
    testing::Values(SearchCase{.name = "WalkRightFirstColumns",
                               .pose = Pose::walk,
                               .facesLeft = false,
                               .firstColumn = 58,
                               .found = true},
                    SearchCase{.name = "WalkRightOneColumnShort",
                               .pose = Pose::walk,
                               .facesLeft = false,
                               .firstColumn = 57,
                               .found = false},
                    SearchCase{.name = "WalkRightLastColumns",
                               .pose = Pose::walk,
                               .facesLeft = false,
                               .firstColumn = 98,
                               .found = true},
                    SearchCase{.name = "WalkLeftLastColumns",
                               .pose = Pose::walk,
                               .facesLeft = true,
                               .firstColumn = 41,
                               .found = true},
                    SearchCase{.name = "WalkLeftOneColumnOver",
                               .pose = Pose::walk,
                               .facesLeft = true,
                               .firstColumn = 42,
                               .found = false},
                    SearchCase{.name = "IdleRightSeesFarLeft",
                               .pose = Pose::idle,
                               .facesLeft = false,
                               .firstColumn = 0,
                               .found = true},
                    SearchCase{.name = "IdleLeftSeesFarRight",
                               .pose = Pose::idle,
                               .facesLeft = true,
                               .firstColumn = 98,
                               .found = true},
                    // The share of the width each pose's head is looked for in.
                    SearchCase{.name = "RunFirstColumns",
                               .pose = Pose::run,
                               .facesLeft = false,
                               .firstColumn = 60,
                               .found = true},
                    SearchCase{.name = "RunOneColumnShort",
                               .pose = Pose::run,
                               .facesLeft = false,
                               .firstColumn = 59,
                               .found = false},
                    SearchCase{.name = "PounceFirstColumns",
                               .pose = Pose::pounce,
                               .facesLeft = false,
                               .firstColumn = 55,
                               .found = true},
                    SearchCase{.name = "PounceOneColumnShort",
                               .pose = Pose::pounce,
                               .facesLeft = false,
                               .firstColumn = 54,
                               .found = false},
                    SearchCase{.name = "SleepFirstColumns",
                               .pose = Pose::sleep,
                               .facesLeft = false,
                               .firstColumn = 70,
                               .found = true},
                    SearchCase{.name = "SleepOneColumnShort",
                               .pose = Pose::sleep,
                               .facesLeft = false,
                               .firstColumn = 69,
                               .found = false},
                    SearchCase{.name = "EatFirstColumns",
                               .pose = Pose::eat,
                               .facesLeft = false,
                               .firstColumn = 80,
                               .found = true},
                    SearchCase{.name = "EatOneColumnShort",
                               .pose = Pose::eat,
                               .facesLeft = false,
                               .firstColumn = 79,
                               .found = false},
                    SearchCase{.name = "SquatFirstColumns",
                               .pose = Pose::squat,
                               .facesLeft = false,
                               .firstColumn = 55,
                               .found = true},
                    SearchCase{.name = "SquatOneColumnShort",
                               .pose = Pose::squat,
                               .facesLeft = false,
                               .firstColumn = 54,
                               .found = false},
                    SearchCase{.name = "WatchSeesFarLeft",
                               .pose = Pose::watch,
                               .facesLeft = false,
                               .firstColumn = 0,
                               .found = true}),
    test::caseName);

// The dots run down a diagonal on even rows, so no row holds two. Row 5 has eleven neighbours but
// no dot, and its alpha of 128 is just too low to count, so the picture has no head at all.
TEST(HeadFinder, NeedsTwoOpaquePixelsInARowAboveTheThreshold) {
    Canvas dots(100, 80);
    for (int y = 0; y < 80; y += 2)
        dots.paint(y, y, y, y);    // one opaque pixel per row
    dots.paint(10, 5, 20, 5, 128); // alpha 128 is not opaque
    EXPECT_FALSE(findHead(dots.image(), Pose::idle, false));
}

TEST(HeadFinder, MeasuresThePointAndClampsTheWidth) {
    // 120 high: band 19 rows, width between trunc(26.4) = 26 and trunc(50.4) = 50.
    Canvas narrow(200, 120);
    // Two columns wide, so the measured width falls below the minimum and is raised to 26.
    narrow.paint(100, 10, 101, 40);
    auto head = findHead(narrow.image(), Pose::idle, false);
    ASSERT_TRUE(head);
    // The top row 10 lies 120 - 10 = 110 above the bottom edge, and the point sits 7 % of the
    // height lower, which is 8.4.
    EXPECT_DOUBLE_EQ(head->point.y, 110 - 8.4);
    // The middle of columns 100 and 101 is 100.5, and the picture's middle is 100, so the head is
    // half a pixel to the right.
    EXPECT_DOUBLE_EQ(head->point.x, 100.5 - 100);
    EXPECT_EQ(head->width, 26);

    Canvas wide(200, 120);
    // Spans 161 columns, far over the maximum, so the width is cut to 50.
    wide.paint(20, 10, 180, 12);
    EXPECT_EQ(findHead(wide.image(), Pose::idle, false)->width, 50);
}

TEST(HeadFinder, BandStopsAtTheLastRow) {
    // Top row 78 of 80: the 12-row band would run past the bottom.
    Canvas low(100, 80);
    // Only rows 78 and 79 exist from the top row on, and reading must end there. The middle of
    // columns 30 and 60 is 45, five left of the picture's middle.
    low.paint(30, 78, 60, 79);
    auto head = findHead(low.image(), Pose::idle, false);
    ASSERT_TRUE(head);
    EXPECT_DOUBLE_EQ(head->point.x, 45 - 50);
}

struct Block {
    int x0, y0, x1, y1; // opaque, corners included
};

// The expected head holds the point in the same measure as findHead, x from the middle and y from
// the bottom, and the width after clamping.
struct EarsCase {
    const char* name;
    std::vector<Block> blocks; // on a 200 x 160 picture: band 25 rows, width from 35 to 67
    Pose pose;
    HeadPosition head;
};

class HeadWithEars : public testing::TestWithParam<EarsCase> {};

// Pointed ears (a notch at least 6 % of the height deep between two peaks) go under the hat: the
// head's top is where the skull runs between them, a little lower, and the head spans both ears.
TEST_P(HeadWithEars, HatSitsBetweenTheEarTipsOverBothEars) {
    Canvas canvas(200, 160);
    // Blocks add up: the first one or two make the body and later ones the ears on top of it.
    for (const Block& b : GetParam().blocks)
        canvas.paint(b.x0, b.y0, b.x1, b.y1);
    const auto head = findHead(canvas.image(), GetParam().pose, false);
    // Stops the test here when no head is found, because the lines below read through the
    // optional.
    ASSERT_TRUE(head);
    EXPECT_DOUBLE_EQ(head->point.x, GetParam().head.point.x);
    EXPECT_DOUBLE_EQ(head->point.y, GetParam().head.point.y);
    EXPECT_EQ(head->width, GetParam().head.width);
}

// A notch counts from 6 % of 160 rows, which is 9.6: ears over rows 10 to 29 leave one 20 deep,
// while 5 rows are too few. Without ears the point lies 7 % of the height, 11.2, below the top
// row. In the second case the ears span columns 100 to 180, so the middle is 140, 40 right of the
// centre, and the width of 80 is cut to 67. In the last, columns 40 to 150 have their middle at
// 95, hence -5.
INSTANTIATE_TEST_SUITE_P(
    , HeadWithEars,
    testing::Values(
        // Crown at row 30: 160 - 30 - 4 = 126; ears from column 70 to 130.
        EarsCase{.name = "twoEars",
                 .blocks = {{70, 30, 130, 80}, {70, 10, 80, 29}, {120, 10, 130, 29}},
                 .pose = Pose::idle,
                 .head = {{0, 126}, 60}},
        // Walking right searches from column 116: the far ear lies beyond, and still counts.
        EarsCase{.name = "farEarBeyondTheSearchedColumns",
                 .blocks = {{100, 30, 180, 80}, {100, 10, 110, 29}, {170, 10, 180, 29}},
                 .pose = Pose::walk,
                 .head = {{40, 126}, 67}},
        // A notch of 5 rows is a bumpy head, not ears: top row 25, 160 - 25 - 11.2.
        EarsCase{.name = "shallowNotch",
                 .blocks = {{70, 30, 130, 80}, {70, 25, 80, 29}, {120, 25, 130, 29}},
                 .pose = Pose::idle,
                 .head = {{0, 123.8}, 60}},
        // Two things with a gap between them are no pair of ears: top row 10.
        EarsCase{.name = "separateShapes",
                 .blocks = {{40, 10, 60, 60}, {90, 20, 150, 60}},
                 .pose = Pose::idle,
                 .head = {{-5, 138.8}, 67}}),
    test::caseName);

TEST(SpriteBank, CachesFoundHeadsPerBankAndRetriesFailures) {
    Canvas empty(40, 30);
    SpriteBank bank;
    bank.set(Pose::idle, empty.image());
    EXPECT_FALSE(bank.head(Pose::idle, false));

    // The same size as the blank picture, so only the content differs when the search is made
    // again.
    Canvas filled(40, 30);
    filled.paint(10, 5, 30, 29);
    bank.set(Pose::idle, filled.image());
    EXPECT_TRUE(bank.head(Pose::idle, false)) << "a failed search is not remembered";

    // Has the same pose, facing and picture size as the first bank, which by now holds a found
    // head. A cache shared between banks could hand that head to this one.
    SpriteBank other;
    other.set(Pose::idle, empty.image());
    EXPECT_FALSE(other.head(Pose::idle, false)) << "no entry crosses banks";
    EXPECT_FALSE(bank.head(Pose::walk, false)) << "no image, no head";
}

TEST(SpriteBank, MaxSizeTakesEachAxisSeparately) {
    SpriteBank bank;
    EXPECT_EQ(bank.maxSize(), (Size{0, 0}));
    bank.set(Pose::idle, Canvas(200, 100).image());
    bank.set(Pose::run, Canvas(150, 140).image());
    // The width comes from idle and the height from run, so the result is a size that neither
    // picture has. An empty bank gives 0 x 0.
    EXPECT_EQ(bank.maxSize(), (Size{200, 140}));
    // Both poses set above are required ones, so two fewer are missing.
    EXPECT_EQ(bank.missing().size(), Poses::required.size() - 2);
}

} // namespace
} // namespace mewlark
