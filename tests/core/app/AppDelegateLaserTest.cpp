/*
 * Plays the laser game through the delegate: starting it from various states of the pet, scoring
 * by catches and by the pointer's nearness to the paw, and ending it early, by hiding, or by its
 * own clock. Catches are made by calling the pet's listener directly, so no test waits for a real
 * one. While a game runs they raise its score, and the points are paid when it finishes. Several
 * tests also check that the menu kept up with the change.
 */
#include "CaseName.h"
#include "CatRigAccess.h"

#include "LaunchedPet.h"
#include "MenuTruth.h"
#include "platform/LocalCalendar.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

class AppDelegateLaser : public LaunchedPet {
  protected:
    AppDelegateLaser()
        : LaunchedPet({.folder = "alfie", .petJson = R"({"name": "Alfie", "pronoun": "he"})"}) {}
    void setEnergy(double energy) {
        // The state is set as a whole, so a copy is changed and the other needs keep their values.
        CareState state = care().state();
        state.energy = energy;
        care().setState(state);
    }
    int bubbles(const std::string& text) {
        return int(std::count_if(delegate.pet().look().particles.begin(),
                                 delegate.pet().look().particles.end(),
                                 [&](const Particle& p) { return p.text == text; }));
    }
    int hearts() { return bubbles("♥"); }
    // The pet's catches no longer reach the game.
    void catchesUnheard() {
        // Listening replaces the whole listener, so a copy with only this callback cleared goes
        // back and the others still work.
        Cat::Listener listener = CatRigAccess::listener(cat());
        listener.onCatch = nullptr;
        cat().listen(std::move(listener));
    }
};

TEST_F(AppDelegateLaser, ATiredPetDoesNotPlayAndSaysWhy) {
    setEnergy(10);
    delegate.startLaser();
    EXPECT_FALSE(delegate.laser().active());
    EXPECT_FALSE(cat().inGame());
    EXPECT_EQ(care().lastMessage(), "Alfie is too tired to play right now.");
    EXPECT_TRUE(menuIsCurrent(delegate, fakes.statusItem));
}

TEST_F(AppDelegateLaser, StartingWakesASleepingPetAndPutsItInGameMode) {
    // Pause, parking and sleep are set together, as each alone could keep the pet out of the game.
    cat().pause();
    cat().park();
    cat().enter(CatState::sleeping, 0);
    delegate.startLaser();
    EXPECT_TRUE(delegate.laser().active());
    EXPECT_TRUE(cat().inGame());
    EXPECT_FALSE(cat().paused());
    EXPECT_FALSE(cat().parked());
    EXPECT_EQ(cat().state(), CatState::waking);
    EXPECT_EQ(cat().stateLimit(), 0.4);
    EXPECT_TRUE(menuIsCurrent(delegate, fakes.statusItem));
}

TEST_F(AppDelegateLaser, StartingCancelsTheWalkToTheBowl) {
    bool arrived = false;
    cat().go({1000, 300}, false, [&] { arrived = true; });
    delegate.startLaser();
    EXPECT_FALSE(cat().goal());
    // The callback has to be dropped, not just left uncalled, or a later arrival could still start
    // the meal.
    EXPECT_FALSE(CatRigAccess::onArrive(cat()));
    EXPECT_EQ(cat().state(), CatState::watching);
    EXPECT_FALSE(arrived);
}

TEST_F(AppDelegateLaser, StartingWhileAGameRunsChangesNothing) {
    delegate.startLaser();
    // Takes the pet alone out of game mode while the game stays active. A second start that did
    // anything would put it back, so the pet still being out shows that the call returned early.
    cat().endGame();
    delegate.startLaser();
    EXPECT_FALSE(cat().inGame());
    EXPECT_TRUE(menuIsCurrent(delegate, fakes.statusItem));
}

TEST_F(AppDelegateLaser, TheMenuEntryStartsTheGameAndReadsInProgressUntilItEnds) {
    const MenuItem* play = fakes.statusItem.find("Play laser chase");
    ASSERT_NE(play, nullptr);
    play->action();
    EXPECT_TRUE(delegate.laser().active());
    const MenuItem* running = fakes.statusItem.find("Laser chase in progress…");
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(running->enabled);
    // Ends the game without waiting for its time to run out; the first title then comes back.
    delegate.laser().game().stop(true);
    EXPECT_NE(fakes.statusItem.find("Play laser chase"), nullptr);
}

TEST_F(AppDelegateLaser, AHiddenPetComesBackToPlay) {
    delegate.toggleHidden();
    delegate.startLaser();
    EXPECT_FALSE(delegate.petWindow().hidden());
    EXPECT_TRUE(fakes.windows.first(WindowLevel::pet).visible);
    EXPECT_TRUE(delegate.laser().active());
}

TEST_F(AppDelegateLaser, HidingThePetBreaksTheGameOffWithNothingEarned) {
    delegate.startLaser();
    // One catch gives the game a score, so the 0 earned below comes from breaking it off and not
    // from an empty game. The game still counts among today's.
    CatRigAccess::listener(delegate.pet()).onCatch();
    delegate.toggleHidden();
    EXPECT_FALSE(delegate.laser().active());
    EXPECT_EQ(care().lastGameEarned, 0);
    EXPECT_EQ(care().state().gamesToday, 1);
    EXPECT_EQ(bubbles("good game!"), 1);
}

TEST_F(AppDelegateLaser, ACatchDuringAGameScoresInsteadOfPaying) {
    delegate.startLaser();
    const auto points = care().state().points;
    CatRigAccess::listener(delegate.pet()).onCatch();
    EXPECT_EQ(delegate.laser().game().score, 5);
    EXPECT_EQ(care().state().points, points);
    // No bubble for an ordinary catch's pay may show during a game.
    EXPECT_EQ(bubbles("+2"), 0);
}

TEST_F(AppDelegateLaser, FramesScoreThePointerAtThePetsPaw) {
    delegate.startLaser();
    cat().park();     // keep the pet where it is, the pointer at its paw
    catchesUnheard(); // and let nearness alone score
    for (int frame = 0; frame < 75; ++frame) {
        // The pointer is set from the paw anew in each frame, as the paw may move with the pet's
        // pose.
        fakes.desktop.pointerAt = cat().pawPoint() + Vector{10, 0};
        tick();
    }
    // Nearness pays by time and not by frame: 75 frames in reach give a single point.
    EXPECT_EQ(delegate.laser().game().score, 1);
}

// Near means within 140 points of the paw times the pet's size.
struct NearPawCase {
    const char* name;
    double size;
    double distance;
    int score;
};

class LaserNearPaw : public AppDelegateLaser, public testing::WithParamInterface<NearPawCase> {};

TEST_P(LaserNearPaw, NearnessScalesWithThePetsSize) {
    // The size is set before the game starts, so it holds for the whole of it.
    fakes.preferences.setNumber("size", GetParam().size);
    delegate.startLaser();
    cat().park();
    catchesUnheard();
    for (int frame = 0; frame < 75; ++frame) {
        fakes.desktop.pointerAt = cat().pawPoint() + Vector{GetParam().distance, 0};
        tick();
    }
    EXPECT_EQ(delegate.laser().game().score, GetParam().score);
}

// Each size has a distance on either side of its limit: 140 × 0.5 = 70 lies between 65 and 75, and
// 140 × 1.2 = 168 between 160 and 175.
INSTANTIATE_TEST_SUITE_P(
    AppDelegate, LaserNearPaw,
    testing::Values(NearPawCase{.name = "halfSizeNear", .size = 0.5, .distance = 65, .score = 1},
                    NearPawCase{.name = "halfSizeFar", .size = 0.5, .distance = 75, .score = 0},
                    NearPawCase{.name = "largeNear", .size = 1.2, .distance = 160, .score = 1},
                    NearPawCase{.name = "largeFar", .size = 1.2, .distance = 175, .score = 0}),
    test::caseName);

struct GameOverCase {
    const char* name;
    int score;
    bool capReached;
    const char* bubble;
};

class GameOverBubble : public AppDelegateLaser, public testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOverBubble, SaysWhatTheGameEarned) {
    // Uses up today's earnings in advance. The day stamp has to be that of the fake clock, so that
    // the amount counts for today.
    if (GetParam().capReached) {
        CareState state = care().state();
        state.earnDay = LocalCalendar::dayStamp(fakes.clock.wall);
        state.earnedToday = CareModel::dailyCap;
        care().setState(state);
    }
    delegate.startLaser();
    // Other hearts may already be in the air, so the six of the game's end are counted as a
    // difference.
    const int heartsBefore = hearts();
    // Calling the end callback directly lets each case choose its score without playing for it.
    delegate.laser().game().onFinish(GetParam().score);
    EXPECT_FALSE(cat().inGame());
    EXPECT_EQ(bubbles(GetParam().bubble), 1);
    EXPECT_EQ(hearts() - heartsBefore, 6);
    EXPECT_EQ(care().state().gamesToday, 1);
    EXPECT_TRUE(menuIsCurrent(delegate, fakes.statusItem));
}

// A score pays half in points, so 14 gives 7. When nothing is paid, because the cap is reached or
// the score is 0, the bubble is the plain one.
INSTANTIATE_TEST_SUITE_P(
    AppDelegate, GameOverBubble,
    testing::Values(
        GameOverCase{.name = "sevenEarned", .score = 14, .capReached = false, .bubble = "+7 pts!"},
        GameOverCase{.name = "capReached", .score = 14, .capReached = true, .bubble = "good game!"},
        GameOverCase{
            .name = "stoppedEarly", .score = 0, .capReached = false, .bubble = "good game!"}),
    test::caseName);

TEST_F(AppDelegateLaser, AGameRunToTheEndPaysThroughTheCareModel) {
    delegate.startLaser();
    cat().park(); // far from a pointer it does not chase, it scores only the catches
    // About 671 points from the pet's position, well beyond the reach in which nearness scores.
    fakes.desktop.pointerAt = cat().pos() + Vector{600, 300};
    CatRigAccess::listener(delegate.pet()).onCatch();
    CatRigAccess::listener(delegate.pet()).onCatch();
    // Runs until the game ends by itself, so the pay comes through the usual finish.
    while (delegate.laser().active())
        tick();
    EXPECT_FALSE(cat().inGame());
    // Two catches of 5 make a score of 10, and half of that is paid.
    EXPECT_EQ(care().lastGameEarned, 5);
    EXPECT_EQ(bubbles("+5 pts!"), 1);
}

} // namespace
} // namespace mewlark
