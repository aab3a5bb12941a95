/*
 * Checks what a frame does to the cat: pointer tracking, the state rules, the squash spring,
 * particles and the timers for mood bubbles and meows. A test puts the cat into a state, sets
 * timers or velocities through CatRigAccess, then advances with rig.step, which moves the pointer,
 * or rig.stepStill, which leaves it in place. Very short or zero-length frames isolate rules that
 * need no time to pass, and a limit of 100 passed to enter() keeps timed states from ending. Where
 * the cat should stay put, the pointer rests on its paw point. Scripted random numbers fix the
 * values that timers restart with.
 */
#include "CaseName.h"
#include "CatRig.h"

#include <cmath>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

using test::CatRig;
using test::CatRigAccess;

TEST(CatFrame, ZeroFrameUsesAMillisecondForThePointerVelocityAndAdvancesNothing) {
    CatRig rig;
    Cat& cat = *rig.cat;
    rig.pointerRestsAt({100, 100});
    // The cat stands where its paw already touches the pointer, so it has nothing to walk to and
    // its position can be compared afterwards.
    cat.setDown(cat.target(CatRigAccess::pointer(cat)));
    const Point pos = cat.pos();
    rig.step({101, 100}, 0);
    // A frame of length 0 counts as 0.001 s in this division: 1 point gives 1000 points a second,
    // and smoothing lets in a fifth of that. Dividing by the true length would mean dividing by
    // zero.
    EXPECT_DOUBLE_EQ(CatRigAccess::pointerVelocity(cat).dx, 0.2 * 1000);
    EXPECT_DOUBLE_EQ(CatRigAccess::pointerSpeed(cat), 200);
    // The millisecond is for the pointer velocity alone. Clock, state time and position get the
    // true length of 0.
    EXPECT_EQ(cat.clock(), 0);
    EXPECT_EQ(cat.stateTime(), 0);
    EXPECT_EQ(cat.pos(), pos);
}

// Each frame keeps 0.8 of the old pointer velocity and adds 0.2 of the newly measured one,
// separately in x and y.
TEST(CatFrame, PointerVelocityIsSmoothed) {
    CatRig rig;
    Cat& cat = *rig.cat;
    CatRigAccess::pointerMovingAt(cat, {100, 0});
    rig.step({10, 0}, 0.1); // 100 points per second, now and before
    EXPECT_DOUBLE_EQ(CatRigAccess::pointerVelocity(cat).dx, 100);
    // The pointer now moves 10 points up and none sideways, so the new measurement is {0, 100}.
    // That gives 0.8 * 100 = 80 for dx and 0.2 * 100 = 20 for dy.
    rig.step({10, 10}, 0.1);
    EXPECT_DOUBLE_EQ(CatRigAccess::pointerVelocity(cat).dx, 80);
    EXPECT_DOUBLE_EQ(CatRigAccess::pointerVelocity(cat).dy, 20);
    EXPECT_DOUBLE_EQ(CatRigAccess::pointerSpeed(cat), std::hypot(80, 20));
}

TEST(CatFrame, StillTimeCountsWhileThePointerMovesAtMostOneAndAHalfPoints) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.pickUp(cat.pos()); // a state whose rules ignore stillness
    rig.step({1.5, 0}, 0.5);
    // Movement is measured from the previous frame, not from where the stillness began: this step
    // is 1.5 points long, although the pointer is by now about 2.1 points from its start.
    rig.step({1.5, 1.5}, 0.5);
    EXPECT_DOUBLE_EQ(cat.stillTime(), 1.0);
    // A step of 1.6 points is over the limit, and it sets the count back to 0 instead of just
    // halting it.
    rig.step({1.5, 3.1}, 0.5);
    EXPECT_EQ(cat.stillTime(), 0);
}

// An expected side or facing of 0 means that the rule left the value alone, because the test
// starts both at 0.
struct SideCase {
    const char* name;
    CatState state;
    bool goal;
    double pointerRightOfPet;
    double side;
    double facing;
};

class PetPointerSide : public testing::TestWithParam<SideCase> {};

TEST_P(PetPointerSide, DeadZoneOf45TimesSize) {
    const auto& c = GetParam();
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.face(0); // neither side: shows whether the rule wrote it
    cat.setDown({500, 500});
    // A goal at the cat's own position counts as a goal without sending it anywhere. enter() has
    // to come afterwards, because go() sets a gait of its own.
    if (c.goal)
        cat.go(cat.pos(), false);
    cat.enter(c.state, 100);
    rig.pointerRestsAt({500 + c.pointerRightOfPet, 500});
    // A zero-length frame applies the rule without moving the cat, so the distance to the pointer
    // stays as the row gives it.
    rig.stepStill(0);
    // The two are checked apart because they can differ: a walking cat takes its side from the
    // pointer, but its facing is left to the direction of motion.
    EXPECT_EQ(cat.side(), c.side);
    EXPECT_EQ(cat.look().facing, c.facing);
}

// 45 x 0.6 = 27 points either side of the pet.
INSTANTIATE_TEST_SUITE_P(CatFrame, PetPointerSide,
                         testing::Values(SideCase{.name = "rightOfDeadZone",
                                                  .state = CatState::ignoring,
                                                  .goal = false,
                                                  .pointerRightOfPet = 27.5,
                                                  .side = 1,
                                                  .facing = 1},
                                         SideCase{.name = "leftOfDeadZone",
                                                  .state = CatState::ignoring,
                                                  .goal = false,
                                                  .pointerRightOfPet = -27.5,
                                                  .side = -1,
                                                  .facing = -1},
                                         SideCase{.name = "insideDeadZone",
                                                  .state = CatState::ignoring,
                                                  .goal = false,
                                                  .pointerRightOfPet = 26.5,
                                                  .side = 0,
                                                  .facing = 0},
                                         SideCase{.name = "wakingFacesThePointer",
                                                  .state = CatState::waking,
                                                  .goal = false,
                                                  .pointerRightOfPet = 100,
                                                  .side = 1,
                                                  .facing = 1},
                                         SideCase{.name = "walkingKeepsFacing",
                                                  .state = CatState::walking,
                                                  .goal = false,
                                                  .pointerRightOfPet = -100,
                                                  .side = -1,
                                                  .facing = 0},
                                         SideCase{.name = "goalFreezesSide",
                                                  .state = CatState::ignoring,
                                                  .goal = true,
                                                  .pointerRightOfPet = 100,
                                                  .side = 0,
                                                  .facing = 0},
                                         SideCase{.name = "sleepingIgnoresPointer",
                                                  .state = CatState::sleeping,
                                                  .goal = false,
                                                  .pointerRightOfPet = 100,
                                                  .side = 0,
                                                  .facing = 0},
                                         SideCase{.name = "happyIgnoresPointer",
                                                  .state = CatState::happy,
                                                  .goal = false,
                                                  .pointerRightOfPet = 100,
                                                  .side = 0,
                                                  .facing = 0}),
                         test::caseName);

TEST(CatFrame, BodyOffsetsAreClearedEveryFrame) {
    CatRig rig;
    Cat& cat = *rig.cat;
    rig.pointerRestsAt(cat.pawPoint());
    CatLook& look = CatRigAccess::look(cat);
    // These stand for leftovers of an earlier frame. Idle suits the test because its rule sets
    // none of the three again, so a value that was not cleared would show.
    look.lift = 5;
    look.tilt = 3;
    look.pawJab = 2;
    rig.stepStill();
    EXPECT_EQ(cat.state(), CatState::idle);
    EXPECT_EQ(cat.look().lift, 0);
    EXPECT_EQ(cat.look().tilt, 0);
    EXPECT_EQ(cat.look().pawJab, 0);
}

// The sleeping rule makes the letter and the same 0.1 s frame then ages it, so the rule has to run
// before the particles do. In the other order the age would still be 0 here.
TEST(CatFrame, ParticlesMadeByTheStateRuleAgeInTheSameFrame) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.enter(CatState::sleeping, 0);
    rig.stepStill(0.1);
    ASSERT_EQ(cat.look().particles.size(), 1u);
    const Particle& letter = cat.look().particles[0];
    EXPECT_EQ(letter.text, "z");
    EXPECT_DOUBLE_EQ(letter.age, 0.1);
    // The offset is start plus drift plus sway: -18 from the size, -1.4 from 0.1 s at -14 points a
    // second, and a small sine term. In y it is 51 + 3 = 54.
    EXPECT_DOUBLE_EQ(letter.offset.x, -30 * 0.6 + -14 * 0.1 + 0.3 * std::sin(0.5));
    EXPECT_DOUBLE_EQ(letter.offset.y, 85 * 0.6 + 30 * 0.1);
    EXPECT_DOUBLE_EQ(letter.size, smallestLegibleText) << "15 x 0.7 would not read";
}

TEST(CatFrame, SpringFollowsTheStateAfterTheRule) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.enter(CatState::crouching, 0.24);
    // The crouch has used up its 0.24 s, so the next frame takes off.
    CatRigAccess::stateHasLasted(cat, 0.24);
    rig.stepStill(0.01);
    ASSERT_EQ(cat.state(), CatState::pouncing);
    // Take-off sets 1.12; the pouncing spring then pulls it back within the same frame.
    EXPECT_DOUBLE_EQ(CatRigAccess::squashSpeed(cat), 260 * (1 - 1.12) * 0.01);
    // The speed is updated first and the new speed then moves the squash: 260 * -0.12 * 0.01 =
    // -0.312, and 1.12 - 0.00312 = 1.11688. If the spring ran before the rule, it would still be
    // working on the crouch.
    EXPECT_DOUBLE_EQ(cat.look().squash, 1.12 + CatRigAccess::squashSpeed(cat) * 0.01);
}

// The state and goal describe a paused cat before one short frame, and expected is its state after
// that frame.
struct NapCase {
    const char* name;
    CatState state;
    bool goal;
    CatState expected;
};

class PetNap : public testing::TestWithParam<NapCase> {};

TEST_P(PetNap, PausedPetFallsAsleepUnlessBusyOrCarried) {
    const auto& c = GetParam();
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.pause();
    if (c.goal)
        cat.go({1000, 0}, false);
    // Mischief is reached through perform(), which supplies the activity along with the state.
    if (c.state == CatState::mischief)
        cat.perform(Activity::bark);
    else
        cat.enter(c.state, 100);
    // The nap is decided on the first frame, so a millisecond is enough.
    rig.stepStill(0.001);
    EXPECT_EQ(cat.state(), c.expected);
}

// Idle, walking and happy give way to sleep, while a goal, waking, being held, eating and mischief
// hold it off. In the goal row the gait changes as well: the goal is 1000 points away, so walking
// turns into running within the frame, although go() was called with false.
INSTANTIATE_TEST_SUITE_P(
    CatFrame, PetNap,
    testing::Values(
        NapCase{
            .name = "idle", .state = CatState::idle, .goal = false, .expected = CatState::sleeping},
        NapCase{.name = "walking",
                .state = CatState::walking,
                .goal = false,
                .expected = CatState::sleeping},
        NapCase{.name = "happy",
                .state = CatState::happy,
                .goal = false,
                .expected = CatState::sleeping},
        NapCase{.name = "walkingToGoal",
                .state = CatState::walking,
                .goal = true,
                .expected = CatState::running},
        NapCase{.name = "waking",
                .state = CatState::waking,
                .goal = false,
                .expected = CatState::waking},
        NapCase{.name = "held", .state = CatState::held, .goal = false, .expected = CatState::held},
        NapCase{.name = "eating",
                .state = CatState::eating,
                .goal = false,
                .expected = CatState::eating},
        NapCase{.name = "mischief",
                .state = CatState::mischief,
                .goal = false,
                .expected = CatState::mischief}),
    test::caseName);

// The last two flags have defaults, so a row names them just where a game or a goal suppresses the
// bubble.
struct MoodCase {
    const char* name;
    bool hungry, sad, tired;
    CatState state;
    const char* bubble; // nullptr: none
    bool gameMode = false;
    bool goal = false;
};

class PetMoodBubble : public testing::TestWithParam<MoodCase> {};

TEST_P(PetMoodBubble, ShowsTheMostPressingNeed) {
    const auto& c = GetParam();
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.setMoods({.hungry = c.hungry, .sad = c.sad, .tired = c.tired});
    if (c.gameMode)
        cat.startGame();
    if (c.goal)
        cat.go(cat.pos(), false);
    cat.enter(c.state, 0);
    // With the pointer on its paw, a watching or idle cat has no reason to set off, which would
    // take it out of the state under test.
    rig.pointerRestsAt(cat.pawPoint());
    // The bubble is due in 0.01 s and the frame lasts 0.02 s, so the timer runs out within it. The
    // scripted draw of 0.0 then fixes the restart at 35.
    CatRigAccess::moodBubbleDueIn(cat, 0.01);
    rig.random.script = {0.0};
    rig.stepStill(0.02);
    if (c.bubble) {
        EXPECT_EQ(rig.countText(c.bubble), 1);
        EXPECT_DOUBLE_EQ(CatRigAccess::moodBubbleIn(cat), 35);
    } else {
        // This asks for no particles of any kind, which is stricter than looking for the three
        // bubble texts.
        EXPECT_TRUE(cat.look().particles.empty());
    }
}

// The first two rows set two needs at once to show the order: hunger comes before tiredness, and
// tiredness before sadness. In the later rows even a hungry cat shows nothing during a game, with
// a goal, or while walking or ignoring.
INSTANTIATE_TEST_SUITE_P(CatFrame, PetMoodBubble,
                         testing::Values(MoodCase{.name = "hungryAndTired",
                                                  .hungry = true,
                                                  .sad = false,
                                                  .tired = true,
                                                  .state = CatState::watching,
                                                  .bubble = "🍗?"},
                                         MoodCase{.name = "tired",
                                                  .hungry = false,
                                                  .sad = true,
                                                  .tired = true,
                                                  .state = CatState::idle,
                                                  .bubble = "yawn…"},
                                         MoodCase{.name = "sad",
                                                  .hungry = false,
                                                  .sad = true,
                                                  .tired = false,
                                                  .state = CatState::watching,
                                                  .bubble = "…"},
                                         MoodCase{.name = "content",
                                                  .hungry = false,
                                                  .sad = false,
                                                  .tired = false,
                                                  .state = CatState::watching,
                                                  .bubble = nullptr},
                                         MoodCase{.name = "inGame",
                                                  .hungry = true,
                                                  .sad = false,
                                                  .tired = false,
                                                  .state = CatState::watching,
                                                  .bubble = nullptr,
                                                  .gameMode = true},
                                         MoodCase{.name = "withGoal",
                                                  .hungry = true,
                                                  .sad = false,
                                                  .tired = false,
                                                  .state = CatState::watching,
                                                  .bubble = nullptr,
                                                  .goal = true},
                                         MoodCase{.name = "walking",
                                                  .hungry = true,
                                                  .sad = false,
                                                  .tired = false,
                                                  .state = CatState::walking,
                                                  .bubble = nullptr},
                                         MoodCase{.name = "ignoring",
                                                  .hungry = true,
                                                  .sad = false,
                                                  .tired = false,
                                                  .state = CatState::ignoring,
                                                  .bubble = nullptr}),
                         test::caseName);

TEST(CatFrame, FirstMoodBubbleComesAfter40QualifyingSeconds) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.setMoods({.hungry = true});
    // Read once, so that the pointer jiggles around a fixed point and does not follow the cat.
    const Point resting = cat.pawPoint();
    // A pointer jiggling by two points keeps the pet awake and resting beside it.
    auto jiggle = [&](int frames) {
        // Odd and even frames lie 2 points apart, more than the 1.5 that still counts as resting,
        // so the still time keeps going back to 0. The first call ends on the offset 2 and the
        // second starts on 0, which leaves no gap in the motion.
        for (int i = 0; i < frames; ++i)
            rig.step(resting + Vector{i % 2 ? 2.0 : 0.0, 0});
    };
    jiggle(2390); // 39.83 s
    EXPECT_EQ(cat.state(), CatState::idle);
    EXPECT_EQ(rig.countText("🍗?"), 0);
    // These 20 frames bring the total to 2410, or 40.17 s. Checking ten frames before and ten
    // after the 40 s mark leaves room for rounding in the summed frame times.
    jiggle(20);
    EXPECT_EQ(rig.countText("🍗?"), 1);
}

// A row names a state and whether a meow that falls due during it is heard.
struct MeowCountdownCase {
    const char* name;
    CatState state;
    bool meows;
};

class PetRandomMeow : public testing::TestWithParam<MeowCountdownCase> {};

TEST_P(PetRandomMeow, CountsDownOutsideSleepAndCarrying) {
    const auto& c = GetParam();
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.enter(c.state, 100);
    CatRigAccess::meowDueIn(cat, 0.001);
    rig.random.script = {0.0};
    rig.stepStill(0.002);
    EXPECT_EQ(rig.sounds.log.plays, c.meows ? 1 : 0);
    // After a meow the timer restarts at 600, the low end of its range, because the scripted draw
    // is 0.0. Asleep or held, it must still read 0.001: the countdown itself stands still, so a
    // meow is put off and not merely muted.
    EXPECT_DOUBLE_EQ(CatRigAccess::nextMeowIn(cat), c.meows ? 600 : 0.001);
}

// Eating counts down just like watching, so being busy with food does not silence the cat.
INSTANTIATE_TEST_SUITE_P(
    CatFrame, PetRandomMeow,
    testing::Values(
        MeowCountdownCase{.name = "watching", .state = CatState::watching, .meows = true},
        MeowCountdownCase{.name = "eating", .state = CatState::eating, .meows = true},
        MeowCountdownCase{.name = "sleeping", .state = CatState::sleeping, .meows = false},
        MeowCountdownCase{.name = "held", .state = CatState::held, .meows = false}),
    test::caseName);

TEST(CatFrame, FirstUnpromptedMeowIsDrawnAtCreation) {
    CatRig rig;
    // No frame has run, so the timer was filled while the cat was being built. The rig's
    // unscripted draw lands half way: 600 + 0.5 * 900.
    EXPECT_DOUBLE_EQ(CatRigAccess::nextMeowIn(*rig.cat), 1050); // the middle of [600, 1500]
}

} // namespace
} // namespace mewlark
