/*
 * Checks where scenes take place: random spots inside a screen's inset, the screen that counts for
 * a point, the pet's stand beside a target and the place of the letter. Random results are fixed
 * by scripting units from 0 to 1, which map to the two ends of a range, and the number of draws
 * shows when a try was rejected. Positions are in points with y growing upwards, and a frame is
 * given as its origin and its size.
 */
#include "director/Spots.h"

#include "CaseName.h"
#include "FakeDesktop.h"
#include "GeometryPrinting.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <ostream>

namespace mewlark {
namespace {

using namespace test;

class RandomSpot : public testing::Test {
  protected:
    ScriptedRandom random;
    // Each try draws x then y.
    void script(std::initializer_list<double> units) { random.script = units; }
};

TEST_F(RandomSpot, OnA1440By875FrameStaysInsideTheInset) {
    // The inset is 170 points at the sides and 130 at the bottom and top, so the units 0 and 1
    // give 170 and 1440 - 170 = 1270 across, 130 and 875 - 130 = 745 up.
    const Rect visible{{0, 0}, {1440, 875}};
    script({0, 0});
    EXPECT_EQ(Spots::randomSpot(visible, {720, 437}, random), (Point{170, 130}));
    script({1, 1});
    EXPECT_EQ(Spots::randomSpot(visible, {720, 437}, random), (Point{1270, 745}));
}

TEST_F(RandomSpot, TakesTheFirstDrawMoreThan300PointsFromThePet) {
    const Rect visible{{0, 0}, {1440, 875}};
    // Two draws on the pet, then the far corner.
    script({0.5, 0.5, 0.5, 0.5, 1, 1, 0, 0});
    EXPECT_EQ(Spots::randomSpot(visible, {720, 437.5}, random), (Point{1270, 745}));
    // Three tries of two draws each: the middle twice, right on the pet, then the corner. The last
    // two units stay unused, which shows that the search stops at the first good spot.
    EXPECT_EQ(random.draws, 6);
}

TEST_F(RandomSpot, ADrawExactly300PointsFromThePetIsNotFarEnough) {
    const Rect visible{{0, 0}, {1440, 875}};
    script({0, 0, 1, 1}); // the inset's corner, 300 to the left of the pet; then the far corner
    // 470 - 170 is exactly 300, so the limit itself still counts as near and a second try is made.
    EXPECT_EQ(Spots::randomSpot(visible, {470, 130}, random), (Point{1270, 745}));
    EXPECT_EQ(random.draws, 4);
}

TEST_F(RandomSpot, AfterTwelveNearDrawsTakesTheTwelfth) {
    const Rect visible{{0, 0}, {1440, 875}};
    // Eleven tries at the middle use 22 units. The twelfth gives x 170 + 0.55 * 1100 = 775, just
    // 55 points from the pet, yet it is taken; the far corner scripted after it must not be drawn.
    // The cap keeps the search from going on for ever on a small screen.
    random.script.assign(22, 0.5);
    random.script.insert(random.script.end(), {0.55, 0.5, 1, 1});
    EXPECT_EQ(Spots::randomSpot(visible, {720, 437.5}, random), (Point{775, 437.5}));
    EXPECT_EQ(random.draws, 24);
}

struct TinyCase {
    const char* name;
    Rect visible;
    Point lowest;
    Point highest;
};

class RandomSpotOnSmallFrames : public testing::TestWithParam<TinyCase> {};

TEST_P(RandomSpotOnSmallFrames, KeepToTheMiddleOfAnAxisTooShortForTheInset) {
    ScriptedRandom random;
    const auto& c = GetParam();
    // Far from each of the frames, so the first try is accepted and the two scripted units are
    // enough.
    const Point farAway{5000, 5000};
    random.script = {0, 0};
    const Point low = Spots::randomSpot(c.visible, farAway, random);
    random.script = {1, 1};
    const Point high = Spots::randomSpot(c.visible, farAway, random);
    EXPECT_EQ(low, c.lowest);
    EXPECT_EQ(high, c.highest);
    EXPECT_TRUE(c.visible.contains(low));
    EXPECT_TRUE(c.visible.contains(high));
}

// An axis needs twice its inset, 340 across or 260 up, to leave a range. At 339 the spot is held
// at 339 / 2 = 169.5 whatever the unit, and at exactly 340 by 260 the range is the single point
// (170, 130). The axes are treated apart: the narrow frame still varies in height.
INSTANTIATE_TEST_SUITE_P(, RandomSpotOnSmallFrames,
                         testing::Values(TinyCase{.name = "tiny",
                                                  .visible = {{10, 20}, {200, 100}},
                                                  .lowest = {110, 70},
                                                  .highest = {110, 70}},
                                         TinyCase{.name = "narrow",
                                                  .visible = {{0, 0}, {339, 875}},
                                                  .lowest = {169.5, 130},
                                                  .highest = {169.5, 745}},
                                         TinyCase{.name = "low",
                                                  .visible = {{0, 25}, {1440, 259}},
                                                  .lowest = {170, 154.5},
                                                  .highest = {1270, 154.5}},
                                         TinyCase{.name = "justWideEnough",
                                                  .visible = {{0, 0}, {340, 260}},
                                                  .lowest = {170, 130},
                                                  .highest = {170, 130}}),
                         caseName);

TEST(VisibleFrameHolding, IsThatOfTheScreenUnderThePointElseOfTheMainScreen) {
    FakeDesktop desktop;
    const Screen left{{{0, 0}, {1440, 900}}, {{0, 25}, {1440, 875}}};
    const Screen right{{{1440, 0}, {1920, 1080}}, {{1440, 0}, {1920, 1050}}};
    desktop.screenList = {left, right};
    EXPECT_EQ(Spots::visibleFrameHolding(desktop, {2000, 500}), right.visibleFrame);
    // The point lies under the visible frame, which begins at y 25, but within the whole screen,
    // and it is the whole screen that decides.
    EXPECT_EQ(Spots::visibleFrameHolding(desktop, {100, 5}), left.visibleFrame);
    // On no screen at all, so the first in the list serves as the main one. With an empty list the
    // result is an empty frame.
    EXPECT_EQ(Spots::visibleFrameHolding(desktop, {-50, 500}), left.visibleFrame);
    desktop.screenList.clear();
    EXPECT_EQ(Spots::visibleFrameHolding(desktop, {100, 100}), Rect{});
}

TEST(StandPoint, LiesGapTimesSizeShortOfTheTargetOnThePetsSide) {
    EXPECT_EQ(Spots::sideTowards({800, 300}, {300, 200}), 1);
    // Straight above or below the target counts as coming from the left; one point further left,
    // the target lies on the other side.
    EXPECT_EQ(Spots::sideTowards({300, 300}, {300, 200}), 1);
    EXPECT_EQ(Spots::sideTowards({299, 300}, {300, 200}), -1);
    EXPECT_EQ(Spots::standPoint({800, 300}, 1, 85, 1), (Point{715, 300}));
    EXPECT_EQ(Spots::standPoint({800, 300}, 1, 85, 0.6), (Point{749, 300}));
    // Side -1 puts the pet to the right of the target, 800 + 95 = 895. The height is the target's
    // own.
    EXPECT_EQ(Spots::standPoint({800, 300}, -1, 95, 1), (Point{895, 300}));
}

struct LetterCase {
    const char* name;
    Rect visible;
    Point pet;
    double unit;
    Point expected;
};

class LetterSpot : public testing::TestWithParam<LetterCase> {};

// One unit is enough, since x follows from the pet's side and only the height is drawn.
TEST_P(LetterSpot, LiesOnTheFarSideOfTheScreenInItsLowerHalf) {
    ScriptedRandom random;
    random.script = {GetParam().unit};
    EXPECT_EQ(Spots::letterSpot(GetParam().visible, GetParam().pet, random), GetParam().expected);
}

// The letter lies 50 points in from the side away from the pet, and a pet exactly in the middle
// counts as being on the right. Its height runs from 60 above the bottom to the middle: 25 + 60 =
// 85 up to 25 + 875 / 2 = 462.5. In the frame 100 high those 60 points would pass the middle, so
// the letter is held at 50.
INSTANTIATE_TEST_SUITE_P(, LetterSpot,
                         testing::Values(LetterCase{.name = "petOnTheRightLowest",
                                                    .visible = {{0, 25}, {1440, 875}},
                                                    .pet = {1000, 300},
                                                    .unit = 0,
                                                    .expected = {50, 85}},
                                         LetterCase{.name = "petOnTheRightHighest",
                                                    .visible = {{0, 25}, {1440, 875}},
                                                    .pet = {1000, 300},
                                                    .unit = 1,
                                                    .expected = {50, 462.5}},
                                         LetterCase{.name = "petOnTheLeft",
                                                    .visible = {{0, 25}, {1440, 875}},
                                                    .pet = {200, 300},
                                                    .unit = 0,
                                                    .expected = {1390, 85}},
                                         LetterCase{.name = "petInTheMiddle",
                                                    .visible = {{0, 25}, {1440, 875}},
                                                    .pet = {720, 300},
                                                    .unit = 0,
                                                    .expected = {50, 85}},
                                         LetterCase{.name = "secondScreen",
                                                    .visible = {{1440, 0}, {1920, 1050}},
                                                    .pet = {1500, 300},
                                                    .unit = 0,
                                                    .expected = {3310, 60}},
                                         LetterCase{.name = "frameTooLow",
                                                    .visible = {{0, 0}, {1440, 100}},
                                                    .pet = {200, 30},
                                                    .unit = 0,
                                                    .expected = {1390, 50}}),
                         caseName);

} // namespace
} // namespace mewlark
