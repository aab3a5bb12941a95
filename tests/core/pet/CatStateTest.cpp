#include "CaseName.h"
#include "CatRig.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using test::CatRig;
using test::CatRigAccess;

constexpr Point pointer{700, 400};

// Stands the pet `away` points left of its chase target with the pointer resting at `pointer`.
void standAway(CatRig& rig, double away) {
    rig.pointerRestsAt(pointer);
    rig.cat->setDown(rig.cat->target(pointer) + Vector{-away, 0});
}

struct RestCase : test::NamedCase {
    CatState from;
    double away;
    double stillTime;
    std::vector<double> rolls;
    CatState expected;
    double boopCooldown = 5;
    bool parked = false;
    bool gameMode = false;
    bool sad = false;
    bool tired = false;
    bool goal = false;
};

class PetRestingRules : public testing::TestWithParam<RestCase> {};

TEST_P(PetRestingRules, FirstRuleThatAppliesDecides) {
    const RestCase& c = GetParam();
    CatRig rig;
    Cat& cat = *rig.cat;
    standAway(rig, c.away);
    if (c.goal)
        cat.go(cat.pos() + Vector{100, 0}, false);
    cat.enter(c.from, 0); // resting, even with a goal, as a pet sent off while waking is
    CatRigAccess::pointerStillFor(cat, c.stillTime);
    CatRigAccess::boopReadyIn(cat, c.boopCooldown);
    if (c.gameMode)
        cat.startGame();
    if (c.parked)
        cat.park();
    cat.setMoods({.sad = c.sad, .tired = c.tired});
    rig.random.script = {c.rolls.begin(), c.rolls.end()};
    rig.stepStill();
    EXPECT_EQ(cat.state(), c.expected);
}

// At the default size 0.6: away > 33 sets off, > 168 runs; a boop needs the pointer within 21 of
// the target and 27 of the paw.
INSTANTIATE_TEST_SUITE_P(
    Cat, PetRestingRules,
    testing::Values(
        RestCase{"nearAndFreshStays", CatState::watching, 0, 0, {}, CatState::watching},
        RestCase{"goalSetsOff",
                 CatState::watching,
                 0,
                 0,
                 {},
                 CatState::walking,
                 5,
                 false,
                 false,
                 false,
                 false,
                 true},
        RestCase{"goalBeatsParking",
                 CatState::idle,
                 0,
                 0,
                 {},
                 CatState::walking,
                 5,
                 true,
                 false,
                 false,
                 false,
                 true},
        RestCase{"justInsideStays", CatState::watching, 32, 0, {}, CatState::watching},
        RestCase{"pointerAwayWalks", CatState::watching, 100, 0, {0.5}, CatState::walking},
        RestCase{"pointerFarRuns", CatState::idle, 200, 0, {0.5}, CatState::running},
        RestCase{"ignoreRollSucceeds", CatState::watching, 100, 0, {0.11}, CatState::ignoring},
        RestCase{"ignoreRollAtChanceFails", CatState::watching, 100, 0, {0.12}, CatState::walking},
        RestCase{"sadIgnoresMore",
                 CatState::watching,
                 100,
                 0,
                 {0.3},
                 CatState::ignoring,
                 5,
                 false,
                 false,
                 true},
        RestCase{"happyPetDoesNotIgnoreAt03", CatState::watching, 100, 0, {0.3}, CatState::walking},
        RestCase{"gameModeNeverIgnores",
                 CatState::watching,
                 100,
                 0,
                 {0.0},
                 CatState::walking,
                 5,
                 false,
                 true},
        RestCase{"parkedStays", CatState::watching, 100, 0, {}, CatState::watching, 5, true},
        RestCase{"boopsAtRestingPointer", CatState::watching, 0, 0.7, {}, CatState::booping, 0},
        RestCase{"noBoopBeforeSixTenths", CatState::watching, 0, 0.5, {}, CatState::watching, 0},
        RestCase{"gameModeBoopsSooner",
                 CatState::watching,
                 0,
                 0.3,
                 {},
                 CatState::booping,
                 0,
                 false,
                 true},
        RestCase{"noBoopWhileCoolingDown", CatState::watching, 0, 0.7, {}, CatState::watching, 1},
        RestCase{"sleepsAfter25s", CatState::idle, 0, 25, {}, CatState::sleeping},
        RestCase{"awakeJustBefore25s", CatState::idle, 0, 24.9, {}, CatState::idle},
        RestCase{
            "watchingSleepsBeforeTurningIdle", CatState::watching, 0, 26, {}, CatState::sleeping},
        RestCase{"tiredSleepsAfter8s",
                 CatState::idle,
                 0,
                 8,
                 {},
                 CatState::sleeping,
                 5,
                 false,
                 false,
                 false,
                 true},
        RestCase{"gameModeNeverSleeps", CatState::idle, 0, 100, {}, CatState::idle, 5, false, true},
        RestCase{"watchingTurnsIdleAfter5s", CatState::watching, 0, 5, {}, CatState::idle},
        RestCase{"watchingBefore5s", CatState::watching, 0, 4.9, {}, CatState::watching}),
    test::caseName);

TEST(Cat, IgnoringLastsItsDrawnLimitAndSetsOffWithoutASecondRoll) {
    CatRig rig;
    Cat& cat = *rig.cat;
    standAway(rig, 100);
    cat.enter(CatState::watching, 0);
    rig.random.script = {0.0, 0.5}; // ignore, then a limit of 1.0 + 0.5 * 1.4
    rig.stepStill();
    ASSERT_EQ(cat.state(), CatState::ignoring);
    EXPECT_DOUBLE_EQ(cat.stateLimit(), 1.7);
    const int draws = rig.random.draws;
    rig.runFrames(101); // 1.683 s
    EXPECT_EQ(cat.state(), CatState::ignoring);
    rig.runFrames(2);
    EXPECT_EQ(cat.state(), CatState::walking);
    EXPECT_EQ(rig.random.draws, draws);
}

struct IgnoreEndCase : test::NamedCase {
    double away;
    bool goal;
    CatState expected;
};

class PetIgnoringEnd : public testing::TestWithParam<IgnoreEndCase> {};

TEST_P(PetIgnoringEnd, LimitReachedChoosesWhereToGo) {
    const auto& c = GetParam();
    CatRig rig;
    Cat& cat = *rig.cat;
    standAway(rig, c.away);
    if (c.goal)
        cat.go(cat.pos(), false);
    cat.enter(CatState::ignoring, 0.01);
    rig.stepStill();
    EXPECT_EQ(cat.state(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cat, PetIgnoringEnd,
                         testing::Values(IgnoreEndCase{"near", 10, false, CatState::watching},
                                         IgnoreEndCase{"away", 100, false, CatState::walking},
                                         IgnoreEndCase{"far", 200, false, CatState::running},
                                         IgnoreEndCase{"goal", 0, true, CatState::walking}),
                         test::caseName);

struct TravelCase : test::NamedCase {
    CatState from;
    double away;
    double pointerSpeed; // smoothed pointer speed this frame
    std::vector<double> rolls;
    CatState expected;
    double pounceCooldown = -1;
    bool parked = false;
    bool sad = false;
    bool gameMode = false;
};

class PetTravellingRules : public testing::TestWithParam<TravelCase> {};

TEST_P(PetTravellingRules, GaitAndExits) {
    const auto& c = GetParam();
    CatRig rig;
    Cat& cat = *rig.cat;
    standAway(rig, c.away);
    cat.enter(c.from, 0);
    CatRigAccess::pointerMovingAt(cat,
                                  {c.pointerSpeed / 0.8, 0}); // a still pointer decays it by 0.8
    CatRigAccess::pounceReadyIn(cat, c.pounceCooldown);
    if (c.gameMode)
        cat.startGame();
    if (c.parked)
        cat.park();
    cat.setMoods({.sad = c.sad});
    rig.random.script = {c.rolls.begin(), c.rolls.end()};
    rig.stepStill();
    EXPECT_EQ(cat.state(), c.expected);
}

// At size 0.6: run -> walk below 72 with a pointer slower than 600; walk -> run beyond 156 or
// above 1100; arrival below 6; pounces between 54 and 180 for a pointer faster than 120.
INSTANTIATE_TEST_SUITE_P(
    Cat, PetTravellingRules,
    testing::Values(
        TravelCase{"runningSlowsNearSlowPointer", CatState::running, 60, 0, {}, CatState::walking},
        TravelCase{
            "runningKeepsUpWithFastPointer", CatState::running, 60, 800, {0.5}, CatState::running},
        TravelCase{"walkingRunsWhenFar", CatState::walking, 170, 0, {}, CatState::running},
        TravelCase{
            "walkingRunsForFastPointer", CatState::walking, 60, 1200, {0.5}, CatState::running},
        TravelCase{"arrivesAtSlowTarget", CatState::walking, 3, 0, {}, CatState::watching},
        TravelCase{"parkedStops", CatState::walking, 100, 0, {}, CatState::watching, -1, true},
        TravelCase{"pounceRollSucceeds", CatState::walking, 100, 400, {0.02}, CatState::crouching},
        TravelCase{"pounceRollFails", CatState::walking, 100, 400, {0.03}, CatState::walking},
        TravelCase{"sadPouncesLess",
                   CatState::walking,
                   100,
                   400,
                   {0.02},
                   CatState::walking,
                   -1,
                   false,
                   true},
        TravelCase{"gameModePouncesMore",
                   CatState::walking,
                   100,
                   400,
                   {0.06},
                   CatState::crouching,
                   -1,
                   false,
                   false,
                   true},
        TravelCase{
            "noPounceWhileCoolingDown", CatState::walking, 100, 400, {0.0}, CatState::walking, 0.5},
        TravelCase{"noPounceTooClose", CatState::walking, 50, 400, {0.0}, CatState::walking},
        TravelCase{"noPounceTooFar", CatState::running, 185, 400, {0.0}, CatState::running},
        TravelCase{
            "noPounceForSlowPointer", CatState::walking, 100, 100, {0.0}, CatState::walking}),
    test::caseName);

struct GoalCase : test::NamedCase {
    double away;
    bool run;
    CatState expected;
};

class PetGoalGait : public testing::TestWithParam<GoalCase> {};

TEST_P(PetGoalGait, GoalDecidesTheGait) {
    const auto& c = GetParam();
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.setDown({100, 100});
    cat.go({100 + c.away, 100}, c.run);
    cat.enter(CatState::walking, 0);
    rig.stepStill();
    EXPECT_EQ(cat.state(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cat, PetGoalGait,
                         testing::Values(GoalCase{"nearWalks", 100, false, CatState::walking},
                                         GoalCase{"farRuns", 200, false, CatState::running},
                                         GoalCase{"runRuns", 100, true, CatState::running},
                                         GoalCase{"arrives", 5, true, CatState::watching}),
                         test::caseName);

TEST(Cat, ArrivalSnapsToTheGoalAndCallsOnArriveOnceWithTheGoalCleared) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.setDown({100, 100});
    int arrivals = 0;
    cat.go({300, 100}, false, [&] {
        ++arrivals;
        EXPECT_FALSE(cat.goal());
        EXPECT_FALSE(CatRigAccess::onArrive(cat));
        cat.go({500, 100}, true); // a callback may send the pet on at once
    });
    while (arrivals == 0)
        rig.stepStill();
    EXPECT_EQ(cat.goal(), (Point{500, 100}));
    EXPECT_EQ(cat.state(), CatState::running);
    while (cat.goal())
        rig.stepStill();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(cat.pos(), (Point{500, 100}));
    EXPECT_EQ(cat.state(), CatState::watching);
}

TEST(Cat, GoReplacesAPendingGoalAndDropsItsCallback) {
    CatRig rig;
    Cat& cat = *rig.cat;
    int first = 0, second = 0;
    cat.go({300, 0}, false, [&] { ++first; });
    cat.go({-300, 0}, false, [&] { ++second; });
    rig.runFrames(240);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(Cat, GoOnASleepingPetHopsUpFirstThenSetsOff) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.enter(CatState::sleeping, 0);
    cat.go({500, 0}, false);
    EXPECT_EQ(cat.state(), CatState::waking);
    EXPECT_DOUBLE_EQ(cat.stateLimit(), 0.4);
    EXPECT_NEAR(rig.runWhile(CatState::waking), 24, 1); // 0.4 s
    EXPECT_EQ(cat.state(), CatState::watching);
    rig.stepStill();
    EXPECT_EQ(cat.state(), CatState::walking);
    rig.stepStill();
    EXPECT_EQ(cat.state(), CatState::running); // 500 points is far enough to run
}

TEST(Cat, SleepingWakesOnlyForAPointerMoreThan80PointsAwayWhateverTheSize) {
    for (double size : {0.4, 1.2}) {
        CatRig rig;
        rig.settings.setSize(size);
        Cat& cat = *rig.cat;
        rig.pointerRestsAt({0, 0});
        cat.enter(CatState::sleeping, 0);
        rig.step({79, 0});
        rig.step({0, 80});
        EXPECT_EQ(cat.state(), CatState::sleeping);
        rig.step({80.5, 0});
        EXPECT_EQ(cat.state(), CatState::waking);
        EXPECT_DOUBLE_EQ(cat.stateLimit(), 0.55);
    }
}

TEST(Cat, PausedPetStaysAsleepWhateverThePointerDoes) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.pause();
    rig.stepStill();
    EXPECT_EQ(cat.state(), CatState::sleeping);
    rig.step({2000, 2000});
    EXPECT_EQ(cat.state(), CatState::sleeping);
}

TEST(Cat, PausedPetSentSomewhereSleepsOnlyAfterArriving) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.pause();
    cat.go({150, 0}, false);
    rig.stepStill();
    EXPECT_EQ(cat.state(), CatState::walking);
    while (cat.goal())
        rig.stepStill();
    EXPECT_EQ(cat.state(), CatState::watching);
    rig.stepStill();
    EXPECT_EQ(cat.state(), CatState::sleeping);
}

TEST(Cat, WakingHopsThenWatches) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.enter(CatState::waking, 0.5);
    CatRigAccess::stateHasLasted(cat, 0.25 - CatRig::frame);
    rig.stepStill();
    EXPECT_NEAR(cat.look().lift, 26 * 0.6, 1e-9); // the top of the hop, half-way
    EXPECT_EQ(cat.look().pose, Pose::watch);
    CatRigAccess::stateHasLasted(cat, 0.5);
    const double squashVel = CatRigAccess::squashSpeed(cat);
    rig.stepStill(0); // with dt = 0 the spring leaves squashVel alone
    EXPECT_EQ(cat.state(), CatState::watching);
    EXPECT_DOUBLE_EQ(cat.stateLimit(), 0);
    EXPECT_NEAR(CatRigAccess::squashSpeed(cat), squashVel - 14 * 0.3, 1e-9);
}

struct CatchCase : test::NamedCase {
    CatState from;
    Vector pointerFromPaw;
    bool gameMode;
    CatState expected;
    double limit;
    int catches;
};

class PetCatch : public testing::TestWithParam<CatchCase> {};

TEST_P(PetCatch, LandingOrBoopEndJudgesTheCatch) {
    const auto& c = GetParam();
    CatRig rig;
    Cat& cat = *rig.cat;
    int catches = 0;
    cat.listen({.onCatch = [&] {
        ++catches;
        EXPECT_NE(cat.state(), CatState::happy); // called just before happy is entered
    }});
    if (c.gameMode)
        cat.startGame();
    cat.setDown({500, 300});
    if (c.from == CatState::pouncing) {
        CatRigAccess::leaping(cat, cat.pos(), cat.pos(), 0.4, 60);
        CatRigAccess::stateHasLasted(cat, 0.4);
    } else {
        cat.enter(CatState::booping, 0.5);
        CatRigAccess::stateHasLasted(cat, 0.5);
    }
    rig.pointerRestsAt(cat.pawPoint() + c.pointerFromPaw);
    rig.random.script = {0.0};
    rig.stepStill(0);
    EXPECT_EQ(cat.state(), c.expected);
    EXPECT_DOUBLE_EQ(cat.stateLimit(), c.limit);
    EXPECT_EQ(catches, c.catches);
}

// Catch radii at size 0.6: 42 for a pounce, 30 for a boop.
INSTANTIATE_TEST_SUITE_P(
    Cat, PetCatch,
    testing::Values(
        CatchCase{"pounceCatches", CatState::pouncing, {41, 0}, false, CatState::happy, 1.4, 1},
        CatchCase{"pounceMisses", CatState::pouncing, {0, 42.5}, false, CatState::watching, 0, 0},
        CatchCase{"pounceCatchesInGame", CatState::pouncing, {0, 0}, true, CatState::happy, 0.7, 1},
        CatchCase{"boopCatches", CatState::booping, {29, 0}, false, CatState::happy, 1.4, 1},
        CatchCase{"boopMisses", CatState::booping, {30.5, 0}, false, CatState::watching, 0, 0},
        CatchCase{"boopCatchesInGame", CatState::booping, {0, 0}, true, CatState::happy, 0.7, 1}),
    test::caseName);

struct CooldownCase : test::NamedCase {
    CatState from;
    bool gameMode;
    double low, high;
};

class PetCooldown : public testing::TestWithParam<CooldownCase> {};

TEST_P(PetCooldown, CooldownIsDrawnAtTheEnd) {
    const auto& c = GetParam();
    for (double roll : {0.0, 1.0}) {
        CatRig rig;
        Cat& cat = *rig.cat;
        if (c.gameMode)
            cat.startGame();
        if (c.from == CatState::pouncing) {
            CatRigAccess::leaping(cat, {}, {}, 0.4, 60); // the flight a new pet would take
            CatRigAccess::stateHasLasted(cat, 0.4);
        } else {
            cat.enter(CatState::booping, 0.5);
            CatRigAccess::stateHasLasted(cat, 0.5);
        }
        rig.random.script = {roll};
        rig.stepStill(0);
        const double drawn = c.from == CatState::pouncing ? CatRigAccess::pounceCooldown(cat)
                                                          : CatRigAccess::boopCooldown(cat);
        EXPECT_DOUBLE_EQ(drawn, roll == 0 ? c.low : c.high);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cat, PetCooldown,
    testing::Values(CooldownCase{"pounce", CatState::pouncing, false, 2, 4},
                    CooldownCase{"pounceInGame", CatState::pouncing, true, 0.5, 1.1},
                    CooldownCase{"boop", CatState::booping, false, 3.5, 6},
                    CooldownCase{"boopInGame", CatState::booping, true, 0.8, 1.5}),
    test::caseName);

TEST(Cat, HappyEndsInWatchingAtItsLimit) {
    CatRig rig;
    Cat& cat = *rig.cat;
    rig.pointerRestsAt(cat.pawPoint()); // the pet stands at its chase target
    cat.enter(CatState::happy, 1.5);
    EXPECT_NEAR(rig.runWhile(CatState::happy), 90, 1); // 1.5 s
    EXPECT_EQ(cat.state(), CatState::watching);
}

TEST(Cat, HeldPetStaysUntilDropped) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.pickUp(cat.pos());
    rig.runFrames(3600);
    EXPECT_EQ(cat.state(), CatState::held);
    EXPECT_EQ(cat.look().pose, Pose::pounce);
}

} // namespace
} // namespace mewlark
