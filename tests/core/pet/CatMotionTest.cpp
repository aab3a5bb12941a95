/*
 * Checks how the cat moves over time: gaits and their top speeds, stride, leaps, carrying and the
 * squash spring. On the ground a velocity approaches a desired one frame by frame, so tests either
 * run until it settles or take one long frame. A leap works differently: take-off stores start,
 * landing point, duration and height, and the position then follows from the time spent in the
 * state. Several tests therefore set that time with stateHasLasted and run one short or
 * zero-length frame to reach the moment they need. The cat's size is 0.6 unless a test sets it,
 * and y grows upwards.
 */
#include "CaseName.h"
#include "CatRig.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

using test::CatRig;
using test::CatRigAccess;

// Speed and stride rate are listed apart because they scale differently. Doubling the size from
// 0.6 to 1.2 doubles the walking speed from 170 to 340, but the stride doubles too, so the legs
// turn at the same rate.
struct TopSpeedCase {
    const char* name;
    double size;
    CatState gait;
    double lead; // how far ahead of the pet its chase target is kept
    double expected;
    double strideRate; // radians of the gait cycle a second: constant from the tuned size up
    bool hungryAndTired = false;
    bool gameMode = false;
};

class PetTopSpeed : public testing::TestWithParam<TopSpeedCase> {};

TEST_P(PetTopSpeed, ChasingAPointerThatKeepsAhead) {
    const auto& c = GetParam();
    CatRig rig;
    rig.settings.setSize(c.size);
    Cat& cat = *rig.cat;
    cat.setMoods({.hungry = c.hungryAndTired, .tired = c.hungryAndTired});
    if (c.gameMode)
        cat.startGame();
    // A chasing cat might pounce, so the next pounce is put far out of reach to keep it in its
    // gait.
    CatRigAccess::pounceReadyIn(cat, 1e9);
    cat.enter(c.gait, 0);
    rig.pointerRestsAt(cat.pawPoint() + Vector{c.lead, 0});
    // The pointer is set ahead of the paw again before each frame, so the cat neither arrives nor
    // slows down near it. The 300 frames are five seconds, enough for the velocity to settle
    // within the tolerance.
    for (int i = 0; i < 300; ++i)
        rig.step(cat.pawPoint() + Vector{c.lead, 0});
    EXPECT_EQ(cat.state(), c.gait);
    EXPECT_NEAR(cat.velocity().dx, c.expected, 1e-6);
    EXPECT_NEAR(cat.velocity().dy, 0, 1e-9);
    EXPECT_EQ(cat.look().facing, 1);
    // The phase gained over one more frame at the settled speed, divided by the frame length,
    // gives radians a second.
    const double phase = CatRigAccess::gaitPhase(cat);
    rig.step(cat.pawPoint() + Vector{c.lead, 0});
    EXPECT_NEAR((CatRigAccess::gaitPhase(cat) - phase) / CatRig::frame, c.strideRate, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(CatMotion, PetTopSpeed,
                         testing::Values(TopSpeedCase{.name = "walkDefault",
                                                      .size = 0.6,
                                                      .gait = CatState::walking,
                                                      .lead = 60,
                                                      .expected = 170,
                                                      .strideRate = 170.0 / 16},
                                         TopSpeedCase{.name = "runDefault",
                                                      .size = 0.6,
                                                      .gait = CatState::running,
                                                      .lead = 200,
                                                      .expected = 520,
                                                      .strideRate = 520.0 / 17},
                                         TopSpeedCase{.name = "walkLarge",
                                                      .size = 1.2,
                                                      .gait = CatState::walking,
                                                      .lead = 100,
                                                      .expected = 340,
                                                      .strideRate = 170.0 / 16},
                                         TopSpeedCase{.name = "runLarge",
                                                      .size = 1.2,
                                                      .gait = CatState::running,
                                                      .lead = 300,
                                                      .expected = 1040,
                                                      .strideRate = 520.0 / 17},
                                         // Two thirds of the tuned size: three quarters of the
                                         // speed at two thirds of the stride.
                                         TopSpeedCase{.name = "walkSmallIsThreeQuarters",
                                                      .size = 0.4,
                                                      .gait = CatState::walking,
                                                      .lead = 40,
                                                      .expected = 127.5,
                                                      .strideRate = 127.5 / 16 * 1.5},
                                         TopSpeedCase{.name = "hungryAndTired",
                                                      .size = 0.6,
                                                      .gait = CatState::walking,
                                                      .lead = 60,
                                                      .expected = 102,
                                                      .strideRate = 102.0 / 16,
                                                      .hungryAndTired = true},
                                         TopSpeedCase{.name = "gameMode",
                                                      .size = 0.6,
                                                      .gait = CatState::walking,
                                                      .lead = 60,
                                                      .expected = 170 * 1.15,
                                                      .strideRate = 170 * 1.15 / 16,
                                                      .gameMode = true}),
                         test::caseName);

TEST(CatMotion, SlowsDownOverTheLastStretch) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.go({10, 0}, false);
    rig.stepStill(0.5); // a blend of 1: the velocity is the desired one
    // With 10 points to go the desired speed is 45, which is 4.5 times the distance left and well
    // below the walking speed of 170.
    EXPECT_DOUBLE_EQ(cat.velocity().dx, 45);
}

TEST(CatMotion, WithoutADirectionTheVelocityDecays) {
    CatRig rig;
    Cat& cat = *rig.cat;
    rig.pointerRestsAt({500, 500});
    // The cat stands 0.005 points from its target, too close for a direction to be taken from the
    // difference.
    cat.setDown(cat.target(CatRigAccess::pointer(cat)) + Vector{0.005, 0});
    cat.enter(CatState::walking, 0);
    CatRigAccess::moving(cat, {100, 0});
    rig.stepStill();
    EXPECT_EQ(cat.state(), CatState::walking); // still too fast to count as arrived
    // A frame of 1/60 s takes away 7/60 of the speed, which leaves about 88.3.
    EXPECT_DOUBLE_EQ(cat.velocity().dx, 100 * (1 - 7.0 / 60));
}

TEST(CatMotion, FacingFollowsOnlyClearSidewaysMotion) {
    CatRig rig;
    Cat& cat = *rig.cat;
    // Facing starts out against the direction of travel, so that the turn can be seen.
    cat.face(1);
    cat.go({-5000, 5000}, false);
    rig.stepStill(0.001);
    EXPECT_EQ(cat.look().facing, 1); // still slower than 25 sideways
    rig.runFrames(10);
    EXPECT_EQ(cat.look().facing, -1);
}

TEST(CatMotion, RunningStrideAlternatesRunAndWalkPoses) {
    CatRig rig;
    Cat& cat = *rig.cat;
    // The goal is so far away that the cat keeps running through all 60 frames.
    cat.go({100000, 0}, true);
    bool sawRun = false, sawWalk = false;
    for (int i = 0; i < 60; ++i) {
        rig.stepStill();
        // w is the place within the stride, from 0 up to 2. The first half shows the run pose with
        // a hop that peaks at 11 * 0.6 = 6.6 points when w is 0.5, the second half the walk pose
        // with a fixed tilt.
        const double w =
            std::fmod(CatRigAccess::gaitPhase(cat), 2 * std::numbers::pi) / std::numbers::pi;
        EXPECT_EQ(cat.look().pose, w < 1 ? Pose::run : Pose::walk);
        if (w < 1) {
            EXPECT_NEAR(cat.look().lift, 11 * 0.6 * std::sin(std::numbers::pi * w), 1e-9);
        } else {
            EXPECT_EQ(cat.look().tilt, -1.5);
        }
        sawRun |= cat.look().pose == Pose::run;
        sawWalk |= cat.look().pose == Pose::walk;
    }
    // The checks in the loop would also pass if the phase never left one half of the stride, so
    // both poses must have turned up.
    EXPECT_TRUE(sawRun && sawWalk);
}

struct LeapCase {
    const char* name;
    double size;
    double speed;
    double duration;
    double height;
};

class PetLeapTakeOff : public testing::TestWithParam<LeapCase> {};

TEST_P(PetLeapTakeOff, DurationAndHeightFromTheGroundDistance) {
    const auto& c = GetParam();
    CatRig rig;
    // The size has to be set before target() is called below, because it goes into the paw offset.
    rig.settings.setSize(c.size);
    rig.settings.setSpeed(c.speed);
    Cat& cat = *rig.cat;
    rig.pointerRestsAt({1000, 500});
    // The cat starts 360 points to the left of where it will land, so the rows differ in size and
    // speed alone.
    cat.setDown(cat.target(CatRigAccess::pointer(cat)) + Vector{-360, 0});
    cat.enter(CatState::crouching, 0.24);
    CatRigAccess::stateHasLasted(cat, 0.24);
    rig.stepStill(0);
    ASSERT_EQ(cat.state(), CatState::pouncing);
    EXPECT_EQ(CatRigAccess::flight(cat).to, cat.target(CatRigAccess::pointer(cat)));
    EXPECT_NEAR(CatRigAccess::flight(cat).time, c.duration, 1e-9);
    EXPECT_NEAR(CatRigAccess::flight(cat).height, c.height, 1e-9);
}

// The height is 230 * size, which is 138 at 0.6 and 276 at 1.2, but it does not fall below 0.6 of
// the default: size 0.2 would give 46 and gets 82.8. A higher speed setting shortens the flight by
// its square root, to about 0.411 s at 1.6, and leaves the height alone.
INSTANTIATE_TEST_SUITE_P(
    CatMotion, PetLeapTakeOff,
    testing::Values(
        LeapCase{.name = "default", .size = 0.6, .speed = 1, .duration = 0.52, .height = 138},
        LeapCase{.name = "large", .size = 1.2, .speed = 1, .duration = 0.52, .height = 276},
        LeapCase{.name = "smallKeepsSixTenthsOfTheHeight",
                 .size = 0.2,
                 .speed = 1,
                 .duration = 0.52,
                 .height = 82.8},
        LeapCase{.name = "fast",
                 .size = 0.6,
                 .speed = 1.6,
                 .duration = 0.52 / std::sqrt(1.6),
                 .height = 138}),
    test::caseName);

TEST(CatMotion, LeapAimsAtThePredictedPointerAndTurnsToIt) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.setDown({1000, 500});
    cat.face(1);
    rig.pointerRestsAt({990, 600});
    CatRigAccess::pointerMovingAt(cat, {-1000 / 0.8, 0}); // -1000 after this frame's smoothing
    cat.enter(CatState::crouching, 0.24);
    CatRigAccess::stateHasLasted(cat, 0.24);
    rig.stepStill(0);
    EXPECT_EQ(cat.look().facing, -1);
    EXPECT_EQ(cat.side(), -1);
    // The leap aims 0.22 s ahead. At -1000 points a second the pointer will be 220 points further
    // left, at x = 770. target() is called after the turn to side -1, so it gives {833, 562.8},
    // the same side the leap used.
    EXPECT_EQ(CatRigAccess::flight(cat).to, cat.target({990 - 220, 600}));
    EXPECT_EQ(CatRigAccess::flight(cat).from, (Point{1000, 500}));
}

TEST(CatMotion, ALeapAimedOffEveryScreenLandsAtTheNearestPointOnOne) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.setScreens({{Rect{{0, 0}, {1920, 1080}}, Rect{{1920, 0}, {1280, 1024}}}, {}});
    cat.setDown({300, 200});
    rig.pointerRestsAt({200, 100});
    CatRigAccess::pointerMovingAt(
        cat, {-12000 / 0.8, -8000 / 0.8}); // a flick towards the bottom-left corner
    cat.enter(CatState::crouching, 0.24);
    CatRigAccess::stateHasLasted(cat, 0.24);
    rig.stepStill(0);
    ASSERT_EQ(cat.state(), CatState::pouncing);
    // The point 0.22 s ahead of the flick is {-2440, -1660}, far outside both screens, so the
    // landing point is brought in to the nearest corner.
    EXPECT_EQ(CatRigAccess::flight(cat).to, (Point{0, 0}));
    EXPECT_EQ(cat.look().facing, -1) << "still aimed ahead of the pointer";
    // The state time is set to the end of the flight, so a zero-length frame is enough to land.
    CatRigAccess::stateHasLasted(cat, CatRigAccess::flight(cat).time);
    rig.stepStill(0);
    EXPECT_EQ(cat.pos(), (Point{0, 0}));
}

// This repeats the leap at the predicted pointer with a screen in place. The landing point {833,
// 562.8} lies inside 1920 by 1080, so it must come through unchanged.
TEST(CatMotion, ALeapThatLandsOnAScreenIsNotMoved) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.setScreens({{Rect{{0, 0}, {1920, 1080}}}, {}});
    cat.setDown({1000, 500});
    rig.pointerRestsAt({990, 600});
    CatRigAccess::pointerMovingAt(cat, {-1000 / 0.8, 0});
    cat.enter(CatState::crouching, 0.24);
    CatRigAccess::stateHasLasted(cat, 0.24);
    rig.stepStill(0);
    EXPECT_EQ(CatRigAccess::flight(cat).to, cat.target({990 - 220, 600}));
}

TEST(CatMotion, LeapArcRisesToItsHeightHalfWayAndLandsOnTarget) {
    CatRig rig;
    Cat& cat = *rig.cat;
    CatRigAccess::leaping(cat, {0, 0}, {400, 100}, 0.5, 150);
    CatRigAccess::stateHasLasted(cat, 0.125);
    rig.stepStill(0.125); // t = 0.5
    EXPECT_EQ(cat.look().lift, 150);
    EXPECT_EQ(cat.look().tilt, 0);
    EXPECT_EQ(cat.pos(), (Point{200, 50}));
    EXPECT_EQ(cat.state(), CatState::pouncing);
    // Turning the state time back is enough to replay an earlier moment, because position, lift
    // and tilt follow from that time and not from the frame before.
    CatRigAccess::stateHasLasted(cat, 0);
    rig.stepStill(0.125); // t = 0.25: eased to an eighth of the way, nose up
    EXPECT_EQ(cat.pos(), (Point{50, 12.5}));
    EXPECT_DOUBLE_EQ(cat.look().tilt, 4.5);
    // This is 4 * 150 * 0.25 * 0.75, a point on the parabola that peaks at 150 half way.
    EXPECT_DOUBLE_EQ(cat.look().lift, 112.5);
    CatRigAccess::stateHasLasted(cat, 0.49);
    // 0.49 + 0.01 makes up the full 0.5 s, and the frame that reaches it already lands the cat.
    rig.stepStill(0.01);
    EXPECT_EQ(cat.pos(), (Point{400, 100}));
    EXPECT_EQ(cat.state(), CatState::watching);
    EXPECT_EQ(cat.velocity(), (Vector{}));
}

TEST(CatMotion, LeapLandsOnTheFrameItsTimeIsUp) {
    CatRig rig;
    Cat& cat = *rig.cat;
    CatRigAccess::leaping(cat, {0, 0}, {300, 0}, 0.1, 60);
    // Five frames are 0.083 s of a 0.1 s flight, so the cat is still in the air. Two more make
    // 0.117 s; the sixth falls right on the limit, where rounding could decide, so nothing is
    // checked there.
    rig.runFrames(5);
    EXPECT_EQ(cat.state(), CatState::pouncing);
    rig.runFrames(2);
    EXPECT_NE(cat.state(), CatState::pouncing);
}

TEST(CatMotion, BoopJabsOncePerQuarterSecond) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.enter(CatState::booping, 0.5);
    rig.stepStill(0.125);
    // Half way through the first quarter second the paw is out by 8 points times the size, which
    // is 4.8.
    EXPECT_DOUBLE_EQ(cat.look().pawJab, 8 * 0.6);
    rig.stepStill(0.2);
    EXPECT_NEAR(cat.look().pawJab, 0, 1e-12);
}

TEST(CatMotion, CarriedPetHangsNoseDownWhenSwungSideways) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.pickUp(cat.pos());
    // Two seconds of steady motion let the smoothed pointer velocity settle, so the tilt holds at
    // -14 apart from a sway of 2.5 either way that follows the cat's clock.
    for (int i = 1; i <= 120; ++i)
        rig.step({20.0 * i, 0}); // 1200 points per second
    EXPECT_EQ(cat.look().facing, 1);
    EXPECT_NEAR(cat.look().tilt, -14 + 2.5 * std::sin(6 * cat.clock()), 1e-9);
    EXPECT_GT(cat.look().squash, 1); // 1.06 before the spring step
}

TEST(CatMotion, SquashStaysClampedWhateverTheKick) {
    // Both kicks are far stronger than the -7 of a drop. The limits are checked after each of the
    // 120 frames, since they must hold on the rebound as well as on the first swing.
    for (double kick : {-50.0, 50.0}) {
        CatRig rig;
        Cat& cat = *rig.cat;
        rig.pointerRestsAt(cat.pawPoint());
        cat.bounce(kick);
        for (int i = 0; i < 120; ++i) {
            rig.stepStill();
            ASSERT_GE(cat.look().squash, 0.75);
            ASSERT_LE(cat.look().squash, 1.25);
        }
    }
}

TEST(CatMotion, DropDipsOvershootsAndSettlesWithinASecond) {
    CatRig rig;
    Cat& cat = *rig.cat;
    rig.pointerRestsAt(cat.pawPoint());
    cat.drop();
    // Both start at the resting value of 1 and record how far the squash goes to either side:
    // below 0.85 after landing, above 1.02 on the rebound.
    double low = 1, high = 1;
    for (int i = 0; i < 60; ++i) {
        rig.stepStill();
        low = std::min(low, cat.look().squash);
        high = std::max(high, cat.look().squash);
    }
    EXPECT_LT(low, 0.85);
    EXPECT_GT(high, 1.02);
    EXPECT_NEAR(cat.look().squash, 1, 0.015); // only the breathing is left
}

TEST(CatMotion, SpringIsFrozenDuringMischief) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.perform(Activity::bark);
    // The squash is off its resting value and has a speed, so a single step of the spring would
    // change both numbers.
    CatRigAccess::look(cat).squash = 0.9;
    CatRigAccess::springing(cat, 3);
    rig.runFrames(10);
    EXPECT_EQ(cat.look().squash, 0.9);
    EXPECT_EQ(CatRigAccess::squashSpeed(cat), 3);
}

TEST(CatMotion, CrouchQuiversAndSlows) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.enter(CatState::crouching, 0.24);
    CatRigAccess::moving(cat, {100, 0});
    rig.stepStill(0.01);
    // The velocity loses a fifth in 0.01 s before it is applied, so the cat moves 80 * 0.01 = 0.8
    // points and not 1.
    EXPECT_DOUBLE_EQ(cat.velocity().dx, 80);
    EXPECT_DOUBLE_EQ(cat.pos().x, 0.8);
    // The crouch writes the squash directly as a quiver around 0.86. The squash speed of 0 below
    // shows that no spring step is mixed in.
    EXPECT_DOUBLE_EQ(cat.look().squash, 0.86 + 0.02 * std::sin(0.7));
    EXPECT_EQ(CatRigAccess::squashSpeed(cat), 0);
    EXPECT_EQ(cat.look().pose, Pose::watch);
}

} // namespace
} // namespace mewlark
