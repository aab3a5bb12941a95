/*
 * Runs the laser game against a fake desktop and fake windows and checks its scoring, its
 * countdown, its overlay window and its repaints. Time passes only through the seconds handed to
 * update, so a whole game plays without waiting. A game goes from start through updates and
 * catches to its end, by timeout or by stop, and the fixture collects each score reported on the
 * way. The pointer comes from the fake desktop unless a frame passes its own.
 */
#include "laser/LaserGame.h"
#include "CaseName.h"

#include "FakeDesktop.h"
#include "FakeWindows.h"
#include "GeometryPrinting.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace mewlark {
namespace {

using namespace test;

// The game is declared after the two fakes it is built with, so they exist before it and are
// destroyed after it.
class LaserGameTest : public testing::Test {
  protected:
    FakeDesktop desktop;
    FakeWindowSystem windows;
    LaserGame game{desktop, windows};
    std::vector<int> finished;

    void SetUp() override {
        game.onFinish = [this](int score) { finished.push_back(score); };
    }
    // Needs an open window: the list is empty before start and again after the game ends, and
    // back() on an empty vector is undefined.
    FakeWindow& overlay() { return *windows.windows.back(); }
};

struct NearCase {
    const char* name;
    std::vector<std::pair<double, bool>> moments; // seconds, near
    int score;
};

class LaserNearness : public LaserGameTest, public testing::WithParamInterface<NearCase> {};

// Near time is summed and time away neither adds nor resets: 1.6 s near gives one point and leaves
// 0.6, and 0.4 more after the pause makes the second.
TEST_P(LaserNearness, NearTimeAddsUpAcrossMoments) {
    game.start();
    for (auto [seconds, near] : GetParam().moments)
        game.update(seconds, near);
    EXPECT_EQ(game.score, GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    LaserGame, LaserNearness,
    testing::Values(NearCase{.name = "nearThenAwayThenNearMakesASecond",
                             .moments = {{0.6, true}, {2, false}, {0.4, true}},
                             .score = 1},
                    NearCase{.name = "whatIsLeftAfterAPointCounts",
                             .moments = {{1.6, true}, {2, false}, {0.4, true}},
                             .score = 2},
                    NearCase{.name = "justUnderASecondNear",
                             .moments = {{0.5, true}, {0.49, true}},
                             .score = 0},
                    NearCase{.name = "neverNear", .moments = {{10, false}}, .score = 0},
                    NearCase{.name = "eachWholeSecondNear",
                             .moments = {{1, true}, {1, true}, {0.5, true}},
                             .score = 2}),
    test::caseName);

// The flash starts at 1 and fades by 3 a second: 1 - 0.2 * 3 = 0.4, and the next 0.2 s would take
// it below zero, so it stops at 0.
TEST_F(LaserGameTest, ACatchScoresFiveAndFlashesForAThirdOfASecond) {
    game.start();
    game.caught();
    EXPECT_EQ(game.score, 5);
    EXPECT_EQ(game.view().flash, 1);
    game.update(0.2, false);
    EXPECT_NEAR(game.view().flash, 0.4, 1e-9);
    game.update(0.2, false);
    EXPECT_EQ(game.view().flash, 0);
}

TEST_F(LaserGameTest, RunsOutAfterFortyFiveSecondsAndReportsTheScoreOnce) {
    game.start();
    game.caught();
    std::vector<int> shown;
    // Takes about 900 steps of 0.05 s. The window is checked before each update because the last
    // update closes it. A value is noted only when the rounded-up second changes, so the list
    // counts down from 45.
    while (game.active) {
        ASSERT_TRUE(overlay().visible);
        game.update(0.05, false);
        if (shown.empty() || shown.back() != int(std::ceil(game.view().timeLeft)))
            shown.push_back(int(std::ceil(game.view().timeLeft)));
    }
    EXPECT_EQ(shown.front(), 45);
    EXPECT_EQ(shown.at(shown.size() - 2), 1);
    EXPECT_EQ(shown.back(), 0); // the closing frame, drawn no more
    EXPECT_EQ(game.view().timeLeft, 0);
    EXPECT_EQ(finished, std::vector<int>{5});
    EXPECT_TRUE(windows.windows.empty());
    EXPECT_EQ(game.overlay(), nullptr);
    game.update(0.05, true);
    EXPECT_EQ(finished.size(), 1u);
}

// By then the score is 8, five for the catch and three for the seconds near, yet stop(false)
// reports 0.
TEST_F(LaserGameTest, StoppedEarlyReportsZero) {
    game.start();
    game.caught();
    game.update(3, true);
    game.stop(false);
    EXPECT_FALSE(game.active);
    EXPECT_EQ(finished, std::vector<int>{0});
    EXPECT_TRUE(windows.windows.empty());
}

// One second near and a catch make 6 points with 44 s left. A restart would reset both and open a
// second window.
TEST_F(LaserGameTest, StartingWhileActiveChangesNothing) {
    game.start();
    game.update(1, true);
    game.caught();
    game.start();
    EXPECT_EQ(windows.created, 1);
    EXPECT_EQ(game.score, 6);
    EXPECT_EQ(game.timeLeft, 44);
}

TEST_F(LaserGameTest, IdleGameIgnoresCatchesUpdatesAndStops) {
    game.caught();
    game.update(1, true);
    game.stop(true);
    EXPECT_EQ(game.score, 0);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(windows.created, 0);
}

TEST_F(LaserGameTest, OverlayCoversTheWholeScreenUnderThePointerAndLetsClicksThrough) {
    // The frame and the work area differ in height, 1080 against 1040, so the checks below tell
    // which one the overlay takes.
    const Screen right{{{1440, 0}, {1920, 1080}}, {{1440, 0}, {1920, 1040}}};
    desktop.screenList.push_back(right);
    desktop.pointerAt = {2000, 500};
    game.start();
    EXPECT_EQ(overlay().frameRect, right.frame);
    EXPECT_EQ(overlay().level, WindowLevel::overlay);
    EXPECT_TRUE(overlay().ignoresMouse);
    EXPECT_TRUE(overlay().visible);
    EXPECT_EQ(game.view().size, right.frame.size);

    game.update(0.1, false);
    // View space starts at the overlay's origin: 2000 - 1440 = 560. On the other screen the same
    // sum gives 100 - 1440 = -1340, which is not clamped.
    EXPECT_EQ(game.view().dot, (Point{560, 500})); // exactly under the pointer, in view space
    desktop.pointerAt = {100, 100};                // onto the other screen: off the overlay
    game.update(0.1, false);
    EXPECT_EQ(game.view().dot, (Point{-1340, 100}));
}

TEST_F(LaserGameTest, TheDotGoesWhereTheFrameFoundThePointer) {
    game.start();
    const Point origin = overlay().frameRect.origin;
    desktop.pointerAt = {900, 900}; // the desktop would say otherwise
    game.update(0.1, false, Point{300, 200});
    EXPECT_EQ(game.view().dot, Point{} + (Point{300, 200} - origin));
}

TEST_F(LaserGameTest, PointerOffEveryScreenOpensOnTheMainScreen) {
    desktop.screenList.push_back({{{1440, 0}, {1920, 1080}}, {{1440, 0}, {1920, 1080}}});
    desktop.pointerAt = {-50, 2000};
    game.start();
    EXPECT_EQ(overlay().frameRect, desktop.screenList.front().frame);
}

TEST_F(LaserGameTest, EveryGameGetsAFreshWindowAndTheOldOneGoes) {
    game.start();
    game.stop(true);
    EXPECT_TRUE(windows.windows.empty());
    game.start();
    EXPECT_EQ(windows.created, 2);
    ASSERT_EQ(windows.windows.size(), 1u);
    EXPECT_TRUE(overlay().visible);
}

TEST_F(LaserGameTest, FramesRepaintOnlyWhatChanged) {
    game.start();
    for (int i = 0; i < 120; ++i) {
        // Moves the dot in every frame while near time raises the score and the clock runs down,
        // so both the dot and the pill have reasons to repaint during these two seconds.
        desktop.pointerAt.x += 3;
        game.update(1.0 / 60, true);
    }
    EXPECT_EQ(overlay().redraws, 0); // never the whole screen
    ASSERT_FALSE(overlay().dirtyRects.empty());
    for (const Rect& dirty : overlay().dirtyRects)
        EXPECT_LT(dirty.size.height, 100) << "a dot or the pill's band, not the screen";
}

} // namespace
} // namespace mewlark
