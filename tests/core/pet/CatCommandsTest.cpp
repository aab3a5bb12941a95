/*
 * Checks how the cat answers direct commands: petting, carrying, dropping, teleporting, going
 * somewhere and performing activities, mostly without running a frame. A test builds its own
 * CatRig, drives rig.cat through its calls and reads the outcome from the cat, from the text
 * particles the rig counts and from the sound log, while CatRigAccess reaches values the cat has
 * no getter for. The order of calls is part of the setup, since a later command can replace the
 * state, goal or activity left by an earlier one.
 */
#include "CaseName.h"
#include "CatRig.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using test::CatRig;
using test::CatRigAccess;

// A row sets the state and two flags before a single pet, then lists what must hold afterwards. A
// limit of 0 is the one the test passed to enter(), so it shows that petting started no new timed
// state.
struct PetCase {
    const char* name;
    CatState from;
    bool paused;
    bool parked;
    CatState expected;
    double limit;
    int hearts;
    bool parkedAfter;
};

class PetPetting : public testing::TestWithParam<PetCase> {};

TEST_P(PetPetting, ReactsByState) {
    const auto& c = GetParam();
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.enter(c.from, 0);
    if (c.paused)
        cat.pause();
    if (c.parked)
        cat.park();
    cat.pet();
    EXPECT_EQ(cat.state(), c.expected);
    EXPECT_DOUBLE_EQ(cat.stateLimit(), c.limit);
    EXPECT_EQ(rig.countText("♥"), c.hearts);
    EXPECT_EQ(cat.parked(), c.parkedAfter);
    // The mew and its one sound are expected in every row, even from the sleeper that stays
    // asleep. Hearts and state are what vary.
    EXPECT_EQ(rig.countText("mew"), 1);
    EXPECT_EQ(rig.sounds.log.plays, 1);
}

// Eating and mischief win over parking: the cat carries on and stays parked. A sleeper wakes for
// 0.55 s without hearts and is unparked, unless it is paused, when it sleeps on with 3 hearts. A
// parked cat that is just watching spends the pet on being unparked, and a free one becomes happy
// for 1.5 s.
INSTANTIATE_TEST_SUITE_P(Cat, PetPetting,
                         testing::Values(PetCase{.name = "eatingKeepsEating",
                                                 .from = CatState::eating,
                                                 .paused = false,
                                                 .parked = true,
                                                 .expected = CatState::eating,
                                                 .limit = 0,
                                                 .hearts = 2,
                                                 .parkedAfter = true},
                                         PetCase{.name = "mischiefKeepsGoing",
                                                 .from = CatState::mischief,
                                                 .paused = true,
                                                 .parked = true,
                                                 .expected = CatState::mischief,
                                                 .limit = 0,
                                                 .hearts = 2,
                                                 .parkedAfter = true},
                                         PetCase{.name = "sleepingWakes",
                                                 .from = CatState::sleeping,
                                                 .paused = false,
                                                 .parked = true,
                                                 .expected = CatState::waking,
                                                 .limit = 0.55,
                                                 .hearts = 0,
                                                 .parkedAfter = false},
                                         PetCase{.name = "pausedSleeperStaysAsleep",
                                                 .from = CatState::sleeping,
                                                 .paused = true,
                                                 .parked = false,
                                                 .expected = CatState::sleeping,
                                                 .limit = 0,
                                                 .hearts = 3,
                                                 .parkedAfter = false},
                                         PetCase{.name = "parkedIsUnparked",
                                                 .from = CatState::watching,
                                                 .paused = false,
                                                 .parked = true,
                                                 .expected = CatState::watching,
                                                 .limit = 0,
                                                 .hearts = 2,
                                                 .parkedAfter = false},
                                         PetCase{.name = "freeIsHappy",
                                                 .from = CatState::walking,
                                                 .paused = false,
                                                 .parked = false,
                                                 .expected = CatState::happy,
                                                 .limit = 1.5,
                                                 .hearts = 5,
                                                 .parkedAfter = false}),
                         test::caseName);

// The first pet unparks the cat and gives 2 hearts. The second finds it free and gives 5 more,
// hence the total of 7.
TEST(Cat, PettingAParkedPetTwiceUnparksThenPleases) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.drop();
    // The drop has already kicked the squash, so the pet's own kick of 14 * 0.25 = 3.5 is checked
    // as an addition to that speed and not as a replacement: -7 becomes -10.5.
    const double squashVel = CatRigAccess::squashSpeed(cat);
    cat.pet();
    EXPECT_DOUBLE_EQ(CatRigAccess::squashSpeed(cat), squashVel - 14 * 0.25);
    EXPECT_EQ(cat.state(), CatState::watching);
    cat.pet();
    EXPECT_EQ(cat.state(), CatState::happy);
    EXPECT_EQ(rig.countText("♥"), 7);
}

// The pause decides the state after a drop, while parking and the kick of -7 are the same both
// ways. A new rig in each pass starts the squash from rest.
TEST(Cat, DropParksBouncesAndWatchesOrSleeps) {
    for (bool paused : {false, true}) {
        CatRig rig;
        Cat& cat = *rig.cat;
        if (paused)
            cat.pause();
        cat.pickUp({10, 10});
        cat.drop();
        EXPECT_TRUE(cat.parked());
        EXPECT_DOUBLE_EQ(CatRigAccess::squashSpeed(cat), -7);
        EXPECT_EQ(cat.state(), paused ? CatState::sleeping : CatState::watching);
    }
}

TEST(Cat, DroppedPetStaysPutWhileThePointerWanders) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.setDown({300, 300});
    cat.pickUp({310, 320});
    rig.step({310, 320});
    cat.drop();
    // Taken after the drop, so that whatever carrying did to the position does not matter.
    const Point dropped = cat.pos();
    rig.step({900, 320});
    rig.runFrames(120);
    EXPECT_EQ(cat.pos(), dropped);
}

TEST(Cat, PickUpAbandonsGoalAndActivityWithoutCallbacks) {
    CatRig rig;
    Cat& cat = *rig.cat;
    int calls = 0;
    // One counter serves both listeners and the arrival callback, so a call from any of them shows
    // in the final count.
    cat.listen({.onActivityEvent = [&](Activity) { ++calls; },
                .onActivityEnd = [&](Activity) { ++calls; }});
    cat.setDown({100, 100});
    cat.go({400, 100}, false, [&] { ++calls; });
    cat.perform(Activity::dig);
    cat.pickUp({110, 130});
    EXPECT_EQ(cat.state(), CatState::held);
    EXPECT_FALSE(cat.goal());
    EXPECT_FALSE(CatRigAccess::onArrive(cat));
    EXPECT_FALSE(cat.activity());
    // The grab offset is pointer minus position: {110, 130} less {100, 100}.
    EXPECT_EQ(CatRigAccess::grabOffset(cat), (Vector{10, 30}));
    // Five seconds of frames give a merely postponed callback the chance to show up.
    rig.runFrames(300);
    EXPECT_EQ(calls, 0);
}

TEST(Cat, HeldPetKeepsTheGrabbedSpotUnderThePointer) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.setDown({100, 100});
    cat.pickUp({110, 130});
    // The offset of {10, 30} taken at pick-up is subtracted from the new pointer position, which
    // gives {490, 200}. Without it the cat would jump to the pointer when grabbed.
    rig.step({500, 230});
    EXPECT_EQ(cat.pos(), (Point{490, 200}));
}

TEST(Cat, TeleportPutsThePetBesideThePointerFacingItsWay) {
    CatRig rig;
    Cat& cat = *rig.cat;
    int calls = 0;
    cat.listen({.onActivityEnd = [&](Activity) { ++calls; }});
    cat.face(-1);
    cat.park();
    cat.go({5, 5}, true, [&] { ++calls; });
    cat.perform(Activity::bark);
    cat.teleport({400, 300});
    EXPECT_EQ(cat.side(), -1);
    // With side -1 the cat stands 105 * 0.6 = 63 points to the right of the pointer and 62 * 0.6 =
    // 37.2 below it, at {463, 262.8}. That is where its paw point falls on the pointer.
    EXPECT_EQ(cat.pos(), (Point{400 + 105 * 0.6, 300 - 62 * 0.6}));
    // The stored pointer is updated at once, though no frame has run.
    EXPECT_EQ(CatRigAccess::pointer(cat), (Point{400, 300}));
    EXPECT_EQ(cat.state(), CatState::watching);
    EXPECT_FALSE(cat.parked());
    EXPECT_FALSE(cat.activity());
    EXPECT_FALSE(cat.goal());
    EXPECT_EQ(calls, 0);
}

// Cancelling clears the goal together with its arrival callback but leaves the gait alone, so the
// cat is still running right after the call.
TEST(Cat, CancelGoalKeepsTheState) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.go({500, 0}, true, [] {});
    cat.cancelGoal();
    EXPECT_EQ(cat.state(), CatState::running);
    EXPECT_FALSE(cat.goal());
    EXPECT_FALSE(CatRigAccess::onArrive(cat));
}

// State and activity are separate values: go() replaces the state while the chewing stays in
// place, so no end is reported.
TEST(Cat, GoDuringAnActivityKeepsItWithoutCallbacks) {
    CatRig rig;
    Cat& cat = *rig.cat;
    int calls = 0;
    cat.listen({.onActivityEnd = [&](Activity) { ++calls; }});
    cat.perform(Activity::chew);
    cat.go({100, 0}, false);
    EXPECT_EQ(cat.state(), CatState::walking);
    EXPECT_EQ(cat.activity(), Activity::chew);
    EXPECT_EQ(calls, 0);
}

TEST(Cat, EnterSideEffects) {
    CatRig rig;
    Cat& cat = *rig.cat;
    // The cat is given a speed first, as a zero velocity after enter() would prove nothing on a
    // cat at rest.
    CatRigAccess::moving(cat, {50, 0});
    rig.pointerRestsAt({12, 34});
    cat.enter(CatState::sleeping, 0);
    EXPECT_EQ(CatRigAccess::pointerAtSleep(cat), (Point{12, 34}));
    EXPECT_EQ(cat.velocity(), (Vector{}));
    // Sleeping has just zeroed the velocity, so it is set again to show that waking clears it too.
    CatRigAccess::moving(cat, {50, 0});
    cat.enter(CatState::waking, 0.55);
    EXPECT_EQ(cat.velocity(), (Vector{}));
    EXPECT_DOUBLE_EQ(CatRigAccess::squashSpeed(cat), -14 * 0.25);
    // The limit is kept as given, 1.2 here, and the five hearts come from entering the state, as
    // nobody has petted this cat.
    cat.enter(CatState::happy, 1.2);
    EXPECT_EQ(rig.countText("♥"), 5);
    EXPECT_EQ(cat.stateTime(), 0);
    EXPECT_DOUBLE_EQ(cat.stateLimit(), 1.2);
}

TEST(Cat, StartEatingAndPerformSetTheirLimits) {
    CatRig rig;
    Cat& cat = *rig.cat;
    // The flag starts out set so that the two calls can be told apart: startEating() leaves it
    // alone, perform() clears it for the new deed.
    CatRigAccess::deedAlreadyTold(cat);
    cat.startEating();
    EXPECT_EQ(cat.state(), CatState::eating);
    EXPECT_EQ(cat.activity(), Activity::eat);
    EXPECT_DOUBLE_EQ(cat.stateLimit(), 3.2);
    EXPECT_TRUE(CatRigAccess::deedTold(cat));
    cat.perform(Activity::stealSock);
    EXPECT_EQ(cat.state(), CatState::mischief);
    EXPECT_DOUBLE_EQ(cat.stateLimit(), 1.3);
    EXPECT_FALSE(CatRigAccess::deedTold(cat));
}

TEST(Cat, DerivedValues) {
    CatRig rig;
    Cat& cat = *rig.cat;
    rig.settings.setSpeed(1.6);
    cat.setMoods({.hungry = true, .tired = true});
    cat.startGame();
    // The speed setting is multiplied by factors for the two moods and the game, which comes to
    // 1.104.
    EXPECT_DOUBLE_EQ(cat.spd(), 1.6 * 0.8 * 0.75 * 1.15);
    rig.settings.setSize(1.2);
    cat.setDown({100, 100});
    cat.face(-1);
    // At side -1 and size 1.2 the paw reaches 105 * 1.2 = 126 points to the left and 74.4 up, so
    // the paw point is {-26, 174.4}.
    EXPECT_DOUBLE_EQ(cat.pawPoint().x, 100 - 126);
    EXPECT_DOUBLE_EQ(cat.pawPoint().y, 100 + 62 * 1.2);
    // target() undoes pawPoint(): it returns the position that puts the paw on the given point.
    EXPECT_DOUBLE_EQ(cat.target(cat.pawPoint()).x, cat.pos().x);
    EXPECT_DOUBLE_EQ(cat.target(cat.pawPoint()).y, cat.pos().y);
    EXPECT_FALSE(cat.busy());
    // A goal makes the cat busy, which the moods and the running game before it did not.
    cat.go({}, false);
    EXPECT_TRUE(cat.busy());
}

} // namespace
} // namespace mewlark
