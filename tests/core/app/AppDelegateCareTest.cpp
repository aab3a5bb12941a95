/*
 * Launches the pet on fakes, moves the fake clock on frame by frame, and compares the care model
 * in memory with what its file holds. Points earned in a test start from the 40 saved at launch,
 * and both the timed save and the saves on the way out are checked against the file.
 */
#include "care/CareFile.h"

#include "LaunchedPet.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

class AppDelegateCare : public LaunchedPet {
  protected:
    AppDelegateCare() : LaunchedPet({.folder = "alfie"}) {}

    void SetUp() override {
        // A fatal failure in the base's set-up returns only from there; the macro returns here
        // too, before a pet that never launched is touched.
        ASSERT_NO_FATAL_FAILURE(LaunchedPet::SetUp());
        // The live pet would nap beside a resting pointer, or boop it for paw points; parked
        // away from a pointer that never rests it stays awake and earns nothing by itself.
        delegate.pet().park();
    }
    std::optional<CareState> saved() const {
        auto file = CareFile::path(fakes.user.path(), "alfie");
        return CareFile::load(*file, careDate(fakes.clock.wall));
    }
    void runFrames(double seconds) {
        // The count is cut to whole frames: 1.5 seconds make 90.
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            fakes.desktop.pointerAt = {1200 + 2.0 * (frame % 2), 800};
            fakes.clock.advance(1.0 / 60);
            delegate.tick();
        }
    }
};

TEST_F(AppDelegateCare, LaunchOpensTheCurrentPetsCareWithItsDailyBonus) {
    EXPECT_EQ(delegate.care().petID(), "alfie");
    EXPECT_EQ(delegate.care().lastMessage(), "Welcome back! +10 paw points");
    EXPECT_EQ(saved()->points, 40);
}

bool hasBubble(const Cat& cat, const std::string& text) {
    return std::any_of(cat.look().particles.begin(), cat.look().particles.end(),
                       [&](const Particle& p) { return p.text == text; });
}

TEST_F(AppDelegateCare, LaunchShowsTheBalanceOnlyWhenTheCareModelHadSomethingToSay) {
    EXPECT_TRUE(hasBubble(delegate.pet(), "+40 pts"));
    delegate.applicationWillTerminate();

    // Later the same day: no bonus, no message, no bubble.
    fakes.clock.advance(60);
    // It reads what the first delegate saved as it terminated, through the same fakes.
    AppDelegate again(fakes.platform);
    ASSERT_EQ(again.applicationDidFinishLaunching(), AppDelegate::Launch::running);
    EXPECT_EQ(again.care().lastMessage(), "");
    EXPECT_FALSE(hasBubble(again.pet(), "+40 pts"));
}

TEST_F(AppDelegateCare, FramesBringTheNeedsForwardOnceASecond) {
    runFrames(0.5);
    EXPECT_DOUBLE_EQ(delegate.care().state().hunger, 80);
    runFrames(60);
    // Hunger falls by 5 an hour: a minute takes about 0.083 off 80.
    EXPECT_NEAR(delegate.care().state().hunger, 80 - 5.0 * 60 / 3600, 0.01);
    EXPECT_LT(delegate.care().state().energy, 90); // awake, not a gap of rest
}

TEST_F(AppDelegateCare, EarningsReachTheFileWithTheFirstCareStepAfterThirtySeconds) {
    delegate.care().earnFromPlay(5);
    runFrames(30);
    // Waits for any write under way, so the old balance is not read merely because saving is slow.
    delegate.care().finishSaving();
    EXPECT_EQ(saved()->points, 40);
    runFrames(1.5);
    delegate.care().finishSaving();
    EXPECT_EQ(saved()->points, 45);
}

TEST_F(AppDelegateCare, QuittingAndTerminatingSaveTheCareState) {
    delegate.care().earnFromPlay(5);
    delegate.applicationWillTerminate();
    EXPECT_EQ(saved()->points, 45);
    // Earned after the first save, so 47 shows that quitting saves again.
    delegate.care().earnFromPlay(2);
    fakes.statusItem.find("Quit Mewlark")->action();
    EXPECT_EQ(saved()->points, 47);
    EXPECT_TRUE(fakes.desktop.terminated);
}

} // namespace
} // namespace mewlark
