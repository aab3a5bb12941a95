/*
 * Checks when the pet moves from one state to another: resting, ignoring, travelling, sleeping,
 * waking, catching, being happy and being held. A test builds a fresh rig, places the pet and the
 * pointer, sets state, timers and cooldowns through CatRigAccess or the pet itself, scripts the
 * random draws, steps frames and compares the resulting state. The table tests take a single step,
 * so each row judges one decision from a known start. Setup order matters: a goal is given before
 * the starting state is entered, because go can change the state, and the script is filled last,
 * right before the step.
 */
#include "CaseName.h"
#include "CatRig.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using test::CatRig;
using test::CatRigAccess;

// Where exactly the pointer rests does not matter to the tables, since standAway places the pet
// relative to the target that follows from this point.
constexpr Point pointer{700, 400};

// Stands the pet `away` points left of its chase target with the pointer resting at `pointer`.
void standAway(CatRig& rig, double away) {
    // The pet must already know this pointer, because stepStill feeds its stored pointer back to
    // it. A first frame that saw the pointer arrive from elsewhere would count as movement.
    rig.pointerRestsAt(pointer);
    // Distance is measured from the chase target, not from the pointer itself, so away = 0 means
    // the pet has nowhere to walk and away = 100 leaves it exactly 100 points to cover to the
    // right.
    rig.cat->setDown(rig.cat->target(pointer) + Vector{-away, 0});
}

// One decision of a pet that starts in a resting state. The rows use designated initializers,
// which must follow the order of declaration, so moving a field here means reordering the rows
// too.
struct RestCase {
    // Becomes part of the gtest name through test::caseName, so it has to be unique within its
    // table and made of letters, digits or underscores.
    const char* name;
    CatState from;
    // Points between the pet and its chase target. The rows sit on either side of the limits: 32
    // stays put, 100 sets off at a walk and 200 at a run.
    double away;
    // Seconds the pointer has already been still before the step. Values just under a limit leave
    // room for the frame itself: 24.9 plus 1/60 is about 24.917, still short of the 25 seconds
    // that bring sleep.
    double stillTime;
    // A roll succeeds when it is below the chance. At a chance of 0.12 a roll of 0.11 makes the
    // pet ignore the pointer and 0.12 does not, while 0.3 succeeds only for a sad pet. The game
    // mode row rolls 0.0, which would pass any positive chance, to show that the chance itself is
    // gone.
    std::vector<double> rolls = {}; // the random draws, in order
    CatState expected;
    // Seconds until a boop is allowed. The default keeps boops out of rows about other rules: a
    // pet at its target with the pointer still for 25 seconds would otherwise meet the conditions
    // for a boop as well as for sleep.
    double boopCooldown = 5;
    // A parked pet does not follow the pointer, so 100 points away it keeps watching, but a goal
    // still moves it.
    bool parked = false;
    // Game mode removes ignoring and sleeping and shortens the wait for a boop: 0.3 seconds of
    // stillness is enough, where a pet outside the game is still waiting at 0.5.
    bool gameMode = false;
    bool sad = false;
    // Brings sleep forward from 25 seconds of stillness to 8.
    bool tired = false;
    // Gives the pet a place to go 100 points to its right, independent of the pointer.
    bool goal = false;
};

// Carries no state of its own. The rig is built inside the test body, so nothing leaks from one
// row to the next.
class PetRestingRules : public testing::TestWithParam<RestCase> {};

// Several rows satisfy more than one rule at once, and these fix the order of the rules. A
// watching pet with the pointer still for 26 seconds is past both the 5 seconds for turning idle
// and the 25 for sleep, and has to fall asleep. A parked pet with a goal has to walk.
TEST_P(PetRestingRules, FirstRuleThatAppliesDecides) {
    const RestCase& c = GetParam();
    CatRig rig;
    Cat& cat = *rig.cat;
    standAway(rig, c.away);
    if (c.goal)
        cat.go(cat.pos() + Vector{100, 0}, false);
    // This has to follow go, which may switch the state by itself, as it does for a sleeping pet.
    // Entering afterwards guarantees that the row starts from its own state with the goal still
    // set.
    cat.enter(c.from, 0); // resting, even with a goal, as a pet sent off while waking is
    CatRigAccess::pointerStillFor(cat, c.stillTime);
    CatRigAccess::boopReadyIn(cat, c.boopCooldown);
    if (c.gameMode)
        cat.startGame();
    if (c.parked)
        cat.park();
    cat.setMoods({.sad = c.sad, .tired = c.tired});
    // Filled after the rest of the setup so that the first scripted value goes to the first draw
    // of the step. The pair of iterators copies the whole list, and a row without rolls leaves the
    // script empty.
    rig.random.script = {c.rolls.begin(), c.rolls.end()};
    // A single frame, so the expected state is the direct result of one decision and not of a
    // chain of them. A pet sent to a goal is therefore seen walking here even where the next frame
    // might make it run.
    rig.stepStill();
    EXPECT_EQ(cat.state(), c.expected);
}

// At the default size 0.6: away > 33 sets off, > 168 runs; a boop needs the pointer within 21 of
// the target and 27 of the paw.
INSTANTIATE_TEST_SUITE_P(Cat, PetRestingRules,
                         testing::Values(RestCase{.name = "nearAndFreshStays",
                                                  .from = CatState::watching,
                                                  .away = 0,
                                                  .stillTime = 0,
                                                  .expected = CatState::watching},
                                         RestCase{.name = "goalSetsOff",
                                                  .from = CatState::watching,
                                                  .away = 0,
                                                  .stillTime = 0,
                                                  .expected = CatState::walking,
                                                  .goal = true},
                                         RestCase{.name = "goalBeatsParking",
                                                  .from = CatState::idle,
                                                  .away = 0,
                                                  .stillTime = 0,
                                                  .expected = CatState::walking,
                                                  .parked = true,
                                                  .goal = true},
                                         RestCase{.name = "justInsideStays",
                                                  .from = CatState::watching,
                                                  .away = 32,
                                                  .stillTime = 0,
                                                  .expected = CatState::watching},
                                         RestCase{.name = "pointerAwayWalks",
                                                  .from = CatState::watching,
                                                  .away = 100,
                                                  .stillTime = 0,
                                                  .rolls = {0.5},
                                                  .expected = CatState::walking},
                                         RestCase{.name = "pointerFarRuns",
                                                  .from = CatState::idle,
                                                  .away = 200,
                                                  .stillTime = 0,
                                                  .rolls = {0.5},
                                                  .expected = CatState::running},
                                         RestCase{.name = "ignoreRollSucceeds",
                                                  .from = CatState::watching,
                                                  .away = 100,
                                                  .stillTime = 0,
                                                  .rolls = {0.11},
                                                  .expected = CatState::ignoring},
                                         RestCase{.name = "ignoreRollAtChanceFails",
                                                  .from = CatState::watching,
                                                  .away = 100,
                                                  .stillTime = 0,
                                                  .rolls = {0.12},
                                                  .expected = CatState::walking},
                                         RestCase{.name = "sadIgnoresMore",
                                                  .from = CatState::watching,
                                                  .away = 100,
                                                  .stillTime = 0,
                                                  .rolls = {0.3},
                                                  .expected = CatState::ignoring,
                                                  .sad = true},
                                         RestCase{.name = "happyPetDoesNotIgnoreAt03",
                                                  .from = CatState::watching,
                                                  .away = 100,
                                                  .stillTime = 0,
                                                  .rolls = {0.3},
                                                  .expected = CatState::walking},
                                         RestCase{.name = "gameModeNeverIgnores",
                                                  .from = CatState::watching,
                                                  .away = 100,
                                                  .stillTime = 0,
                                                  .rolls = {0.0},
                                                  .expected = CatState::walking,
                                                  .gameMode = true},
                                         RestCase{.name = "parkedStays",
                                                  .from = CatState::watching,
                                                  .away = 100,
                                                  .stillTime = 0,
                                                  .expected = CatState::watching,
                                                  .parked = true},
                                         RestCase{.name = "boopsAtRestingPointer",
                                                  .from = CatState::watching,
                                                  .away = 0,
                                                  .stillTime = 0.7,
                                                  .expected = CatState::booping,
                                                  .boopCooldown = 0},
                                         RestCase{.name = "noBoopBeforeSixTenths",
                                                  .from = CatState::watching,
                                                  .away = 0,
                                                  .stillTime = 0.5,
                                                  .expected = CatState::watching,
                                                  .boopCooldown = 0},
                                         RestCase{.name = "gameModeBoopsSooner",
                                                  .from = CatState::watching,
                                                  .away = 0,
                                                  .stillTime = 0.3,
                                                  .expected = CatState::booping,
                                                  .boopCooldown = 0,
                                                  .gameMode = true},
                                         RestCase{.name = "noBoopWhileCoolingDown",
                                                  .from = CatState::watching,
                                                  .away = 0,
                                                  .stillTime = 0.7,
                                                  .expected = CatState::watching,
                                                  .boopCooldown = 1},
                                         RestCase{.name = "sleepsAfter25s",
                                                  .from = CatState::idle,
                                                  .away = 0,
                                                  .stillTime = 25,
                                                  .expected = CatState::sleeping},
                                         RestCase{.name = "awakeJustBefore25s",
                                                  .from = CatState::idle,
                                                  .away = 0,
                                                  .stillTime = 24.9,
                                                  .expected = CatState::idle},
                                         RestCase{.name = "watchingSleepsBeforeTurningIdle",
                                                  .from = CatState::watching,
                                                  .away = 0,
                                                  .stillTime = 26,
                                                  .expected = CatState::sleeping},
                                         RestCase{.name = "tiredSleepsAfter8s",
                                                  .from = CatState::idle,
                                                  .away = 0,
                                                  .stillTime = 8,
                                                  .expected = CatState::sleeping,
                                                  .tired = true},
                                         RestCase{.name = "gameModeNeverSleeps",
                                                  .from = CatState::idle,
                                                  .away = 0,
                                                  .stillTime = 100,
                                                  .expected = CatState::idle,
                                                  .gameMode = true},
                                         RestCase{.name = "watchingTurnsIdleAfter5s",
                                                  .from = CatState::watching,
                                                  .away = 0,
                                                  .stillTime = 5,
                                                  .expected = CatState::idle},
                                         RestCase{.name = "watchingBefore5s",
                                                  .from = CatState::watching,
                                                  .away = 0,
                                                  .stillTime = 4.9,
                                                  .expected = CatState::watching}),
                         test::caseName);

// The roll for ignoring is made once, on leaving rest. When the ignoring ends the pet has to go
// after the pointer without being asked again, or bad luck could keep it ignoring over and over.
TEST(Cat, IgnoringLastsItsDrawnLimitAndSetsOffWithoutASecondRoll) {
    CatRig rig;
    Cat& cat = *rig.cat;
    standAway(rig, 100);
    cat.enter(CatState::watching, 0);
    // The first value is below the chance of ignoring and the second picks the middle of the range
    // for the limit, which gives 1.7 seconds.
    rig.random.script = {0.0, 0.5}; // ignore, then a limit of 1.0 + 0.5 * 1.4
    rig.stepStill();
    // An assertion that stops the test, because the limit and the frame counts below mean nothing
    // in another state.
    ASSERT_EQ(cat.state(), CatState::ignoring);
    EXPECT_DOUBLE_EQ(cat.stateLimit(), 1.7);
    // Taken after the two draws above, so the comparison at the end counts just what happens while
    // ignoring and on setting off.
    const int draws = rig.random.draws;
    rig.runFrames(101); // 1.683 s
    EXPECT_EQ(cat.state(), CatState::ignoring);
    // Frame 102 lands on 1.7 seconds, where the rounding of the summed frames could tip either
    // way. Two more frames reach about 1.717 seconds, which is past the limit in any case.
    rig.runFrames(2);
    EXPECT_EQ(cat.state(), CatState::walking);
    // The pointer rests during the whole run, so walking gives no reason for a pounce roll either.
    // An extra draw would mean that the pet rolled for ignoring a second time.
    EXPECT_EQ(rig.random.draws, draws);
}

// What a pet does when its ignoring runs out. It makes the same choice by distance as a resting
// pet, but without a roll, so the rows have none to script.
struct IgnoreEndCase {
    const char* name;
    double away;
    // Sends the pet to the spot where it already stands. With away = 0 the pointer gives no reason
    // to leave, so walking can come only from the goal.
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
    // The limit of 0.01 seconds is shorter than a frame of about 0.0167, so the single step below
    // is sure to reach it.
    cat.enter(CatState::ignoring, 0.01);
    rig.stepStill();
    EXPECT_EQ(cat.state(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cat, PetIgnoringEnd,
    testing::Values(
        IgnoreEndCase{.name = "near", .away = 10, .goal = false, .expected = CatState::watching},
        IgnoreEndCase{.name = "away", .away = 100, .goal = false, .expected = CatState::walking},
        IgnoreEndCase{.name = "far", .away = 200, .goal = false, .expected = CatState::running},
        IgnoreEndCase{.name = "goal", .away = 0, .goal = true, .expected = CatState::walking}),
    test::caseName);

// One decision of a pet that is already walking or running: change the gait, stop, or crouch for a
// pounce.
struct TravelCase {
    const char* name;
    CatState from;
    // The gaits overlap on purpose of the rules: a walking pet starts to run beyond 156 but a
    // running one slows down only below 72, so a pet at 100 keeps the gait it has. The rows at 50
    // and 185 lie just outside the pounce range of 54 to 180.
    double away;
    double pointerSpeed;            // smoothed pointer speed this frame
    // Needed wherever the pet is within pouncing range of a fast pointer, even if the row is about
    // gait. At 60 points and a speed of 800 the pounce roll is made, and 0.5 makes it fail. Rows
    // that expect no pounce because of a distance, speed or cooldown roll 0.0, so that only that
    // condition can hold the pet back.
    std::vector<double> rolls = {}; // the random draws, in order
    CatState expected;
    // Below zero means the wait is already over, so by default the cooldown does not stand in the
    // way of a pounce.
    double pounceCooldown = -1;
    bool parked = false;
    // Lowers the chance of a pounce: the roll of 0.02 that succeeds for a content pet fails here.
    bool sad = false;
    // Raises the chance of a pounce: a roll of 0.06 succeeds, while outside the game 0.03 already
    // fails.
    bool gameMode = false;
};

class PetTravellingRules : public testing::TestWithParam<TravelCase> {};

TEST_P(PetTravellingRules, GaitAndExits) {
    const auto& c = GetParam();
    CatRig rig;
    Cat& cat = *rig.cat;
    standAway(rig, c.away);
    cat.enter(c.from, 0);
    // The step smooths the pointer speed before the rules read it, so the speed is set higher
    // first. For a row with 400 it is set to 500, and 500 * 0.8 gives back the 400 that the row
    // names.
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
INSTANTIATE_TEST_SUITE_P(Cat, PetTravellingRules,
                         testing::Values(TravelCase{.name = "runningSlowsNearSlowPointer",
                                                    .from = CatState::running,
                                                    .away = 60,
                                                    .pointerSpeed = 0,
                                                    .expected = CatState::walking},
                                         TravelCase{.name = "runningKeepsUpWithFastPointer",
                                                    .from = CatState::running,
                                                    .away = 60,
                                                    .pointerSpeed = 800,
                                                    .rolls = {0.5},
                                                    .expected = CatState::running},
                                         TravelCase{.name = "walkingRunsWhenFar",
                                                    .from = CatState::walking,
                                                    .away = 170,
                                                    .pointerSpeed = 0,
                                                    .expected = CatState::running},
                                         TravelCase{.name = "walkingRunsForFastPointer",
                                                    .from = CatState::walking,
                                                    .away = 60,
                                                    .pointerSpeed = 1200,
                                                    .rolls = {0.5},
                                                    .expected = CatState::running},
                                         TravelCase{.name = "arrivesAtSlowTarget",
                                                    .from = CatState::walking,
                                                    .away = 3,
                                                    .pointerSpeed = 0,
                                                    .expected = CatState::watching},
                                         TravelCase{.name = "parkedStops",
                                                    .from = CatState::walking,
                                                    .away = 100,
                                                    .pointerSpeed = 0,
                                                    .expected = CatState::watching,
                                                    .parked = true},
                                         TravelCase{.name = "pounceRollSucceeds",
                                                    .from = CatState::walking,
                                                    .away = 100,
                                                    .pointerSpeed = 400,
                                                    .rolls = {0.02},
                                                    .expected = CatState::crouching},
                                         TravelCase{.name = "pounceRollFails",
                                                    .from = CatState::walking,
                                                    .away = 100,
                                                    .pointerSpeed = 400,
                                                    .rolls = {0.03},
                                                    .expected = CatState::walking},
                                         TravelCase{.name = "sadPouncesLess",
                                                    .from = CatState::walking,
                                                    .away = 100,
                                                    .pointerSpeed = 400,
                                                    .rolls = {0.02},
                                                    .expected = CatState::walking,
                                                    .sad = true},
                                         TravelCase{.name = "gameModePouncesMore",
                                                    .from = CatState::walking,
                                                    .away = 100,
                                                    .pointerSpeed = 400,
                                                    .rolls = {0.06},
                                                    .expected = CatState::crouching,
                                                    .gameMode = true},
                                         TravelCase{.name = "noPounceWhileCoolingDown",
                                                    .from = CatState::walking,
                                                    .away = 100,
                                                    .pointerSpeed = 400,
                                                    .rolls = {0.0},
                                                    .expected = CatState::walking,
                                                    .pounceCooldown = 0.5},
                                         TravelCase{.name = "noPounceTooClose",
                                                    .from = CatState::walking,
                                                    .away = 50,
                                                    .pointerSpeed = 400,
                                                    .rolls = {0.0},
                                                    .expected = CatState::walking},
                                         TravelCase{.name = "noPounceTooFar",
                                                    .from = CatState::running,
                                                    .away = 185,
                                                    .pointerSpeed = 400,
                                                    .rolls = {0.0},
                                                    .expected = CatState::running},
                                         TravelCase{.name = "noPounceForSlowPointer",
                                                    .from = CatState::walking,
                                                    .away = 100,
                                                    .pointerSpeed = 100,
                                                    .rolls = {0.0},
                                                    .expected = CatState::walking}),
                         test::caseName);

// How a goal, in place of the pointer, sets the gait of a travelling pet.
struct GoalCase {
    const char* name;
    // Points from the pet to the goal. At 5 the pet is inside the arrival distance of 6 and stops
    // at once, even when told to run.
    double away;
    // Asks for a run at a distance where the pet would walk by itself. Leaving it false does not
    // forbid running: at 200 points the pet runs anyway.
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
    // A pet leaving rest for a goal spends its first frame walking, whatever the distance.
    // Starting it in walking lets the single step reach the choice of gait.
    cat.enter(CatState::walking, 0);
    rig.stepStill();
    EXPECT_EQ(cat.state(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cat, PetGoalGait,
    testing::Values(
        GoalCase{.name = "nearWalks", .away = 100, .run = false, .expected = CatState::walking},
        GoalCase{.name = "farRuns", .away = 200, .run = false, .expected = CatState::running},
        GoalCase{.name = "runRuns", .away = 100, .run = true, .expected = CatState::running},
        GoalCase{.name = "arrives", .away = 5, .run = true, .expected = CatState::watching}),
    test::caseName);

// Covers the order of things on arrival. The goal and its callback have to be cleared before the
// callback runs, since the callback may set a new goal that clearing afterwards would wipe out.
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
    // Had the arrival finished by clearing the goal or by entering watching after the callback,
    // the new trip would be lost and both checks would fail.
    EXPECT_EQ(cat.goal(), (Point{500, 100}));
    EXPECT_EQ(cat.state(), CatState::running);
    while (cat.goal())
        rig.stepStill();
    // The second trip was given no callback, so a count of two would mean that the first one had
    // been kept and called again.
    EXPECT_EQ(arrivals, 1);
    // An exact comparison works because the pet is put on the goal itself at arrival. Stopping
    // anywhere inside the arrival distance would leave it up to 6 points off.
    EXPECT_EQ(cat.pos(), (Point{500, 100}));
    EXPECT_EQ(cat.state(), CatState::watching);
}

// The goals lie on opposite sides of x = 0, so a pet heading for the second does not pass the
// first on its way.
TEST(Cat, GoReplacesAPendingGoalAndDropsItsCallback) {
    CatRig rig;
    Cat& cat = *rig.cat;
    int first = 0, second = 0;
    cat.go({300, 0}, false, [&] { ++first; });
    cat.go({-300, 0}, false, [&] { ++second; });
    // These 4 seconds are enough to finish the second trip and leave time to show that its
    // callback is not repeated.
    rig.runFrames(240);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A sleeping pet cannot set off directly. Go wakes it with a hop of 0.4 seconds, shorter than the
// 0.55 of a pet woken by the pointer, and the goal waits until the hop is over.
TEST(Cat, GoOnASleepingPetHopsUpFirstThenSetsOff) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.enter(CatState::sleeping, 0);
    cat.go({500, 0}, false);
    EXPECT_EQ(cat.state(), CatState::waking);
    EXPECT_DOUBLE_EQ(cat.stateLimit(), 0.4);
    // 0.4 seconds at 60 frames a second are 24 frames. The tolerance of one covers the rounding of
    // the summed frame times.
    EXPECT_NEAR(rig.runWhile(CatState::waking), 24, 1); // 0.4 s
    EXPECT_EQ(cat.state(), CatState::watching);
    rig.stepStill();
    EXPECT_EQ(cat.state(), CatState::walking);
    rig.stepStill();
    EXPECT_EQ(cat.state(), CatState::running); // 500 points is far enough to run
}

// The two sizes would expose a distance that scales with the pet: it would wake too early at one
// size or sleep on at the other.
TEST(Cat, SleepingWakesOnlyForAPointerMoreThan80PointsAwayWhateverTheSize) {
    for (double size : {0.4, 1.2}) {
        CatRig rig;
        rig.settings.setSize(size);
        Cat& cat = *rig.cat;
        rig.pointerRestsAt({0, 0});
        cat.enter(CatState::sleeping, 0);
        // These two positions are about 112 points apart, yet neither is more than 80 from (0, 0),
        // so the jump between frames does not wake the pet. Exactly 80 is still not enough.
        rig.step({79, 0});
        rig.step({0, 80});
        EXPECT_EQ(cat.state(), CatState::sleeping);
        rig.step({80.5, 0});
        EXPECT_EQ(cat.state(), CatState::waking);
        EXPECT_DOUBLE_EQ(cat.stateLimit(), 0.55);
    }
}

// The jump to (2000, 2000) is far beyond the 80 points that wake a sleeping pet, so it is the
// pause that keeps it asleep.
TEST(Cat, PausedPetStaysAsleepWhateverThePointerDoes) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.pause();
    rig.stepStill();
    EXPECT_EQ(cat.state(), CatState::sleeping);
    rig.step({2000, 2000});
    EXPECT_EQ(cat.state(), CatState::sleeping);
}

// A goal takes precedence over the nap of a paused pet. Arrival first leaves it watching, and the
// frame after that finds no goal and puts it to sleep.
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
    // Set one frame short, because the step adds that frame and brings the time to exactly 0.25
    // seconds, half of the limit of 0.5.
    CatRigAccess::stateHasLasted(cat, 0.25 - CatRig::frame);
    rig.stepStill();
    EXPECT_NEAR(cat.look().lift, 26 * 0.6, 1e-9); // the top of the hop, half-way
    EXPECT_EQ(cat.look().pose, Pose::watch);
    // The time is already at the limit, so a step of zero length is enough to end the hop.
    CatRigAccess::stateHasLasted(cat, 0.5);
    const double squashVel = CatRigAccess::squashSpeed(cat);
    rig.stepStill(0); // with dt = 0 the spring leaves squashVel alone
    EXPECT_EQ(cat.state(), CatState::watching);
    EXPECT_DOUBLE_EQ(cat.stateLimit(), 0);
    // Landing takes 14 * 0.3 = 4.2 off the squash speed. The difference is checked, not the value,
    // so whatever speed the spring had picked up earlier does not matter.
    EXPECT_NEAR(CatRigAccess::squashSpeed(cat), squashVel - 14 * 0.3, 1e-9);
}

// The end of a pounce or a boop, with the pointer just inside or just outside the catch radius.
struct CatchCase {
    const char* name;
    CatState from;
    // Offset of the pointer from the paw, not from the position of the pet. For a pounce, 41 to
    // the side is a catch and 42.5 straight down a miss.
    Vector pointerFromPaw;
    bool gameMode;
    CatState expected;
    // The state limit after the step: 1.4 seconds of happiness, half of that in game mode, and 0
    // for a miss, because watching has no limit.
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
        // Fixes the order for listeners: during the call the pet still reports a state other than
        // happy.
        EXPECT_NE(cat.state(), CatState::happy); // called just before happy is entered
    }});
    if (c.gameMode)
        cat.startGame();
    cat.setDown({500, 300});
    if (c.from == CatState::pouncing) {
        // The leap starts and ends at the same place, so landing does not shift the paw away from
        // the pointer that is placed relative to it below.
        CatRigAccess::leaping(cat, cat.pos(), cat.pos(), 0.4, 60);
        CatRigAccess::stateHasLasted(cat, 0.4);
    } else {
        cat.enter(CatState::booping, 0.5);
        CatRigAccess::stateHasLasted(cat, 0.5);
    }
    rig.pointerRestsAt(cat.pawPoint() + c.pointerFromPaw);
    // Serves the cooldown that is drawn when the move ends. Its value has no bearing on the catch.
    rig.random.script = {0.0};
    // The move has already lasted its full time, so a step of zero length judges the catch without
    // moving anything by elapsed time.
    rig.stepStill(0);
    EXPECT_EQ(cat.state(), c.expected);
    EXPECT_DOUBLE_EQ(cat.stateLimit(), c.limit);
    EXPECT_EQ(catches, c.catches);
}

// Catch radii at size 0.6: 42 for a pounce, 30 for a boop.
INSTANTIATE_TEST_SUITE_P(Cat, PetCatch,
                         testing::Values(CatchCase{.name = "pounceCatches",
                                                   .from = CatState::pouncing,
                                                   .pointerFromPaw = {41, 0},
                                                   .gameMode = false,
                                                   .expected = CatState::happy,
                                                   .limit = 1.4,
                                                   .catches = 1},
                                         CatchCase{.name = "pounceMisses",
                                                   .from = CatState::pouncing,
                                                   .pointerFromPaw = {0, 42.5},
                                                   .gameMode = false,
                                                   .expected = CatState::watching,
                                                   .limit = 0,
                                                   .catches = 0},
                                         CatchCase{.name = "pounceCatchesInGame",
                                                   .from = CatState::pouncing,
                                                   .pointerFromPaw = {0, 0},
                                                   .gameMode = true,
                                                   .expected = CatState::happy,
                                                   .limit = 0.7,
                                                   .catches = 1},
                                         CatchCase{.name = "boopCatches",
                                                   .from = CatState::booping,
                                                   .pointerFromPaw = {29, 0},
                                                   .gameMode = false,
                                                   .expected = CatState::happy,
                                                   .limit = 1.4,
                                                   .catches = 1},
                                         CatchCase{.name = "boopMisses",
                                                   .from = CatState::booping,
                                                   .pointerFromPaw = {30.5, 0},
                                                   .gameMode = false,
                                                   .expected = CatState::watching,
                                                   .limit = 0,
                                                   .catches = 0},
                                         CatchCase{.name = "boopCatchesInGame",
                                                   .from = CatState::booping,
                                                   .pointerFromPaw = {0, 0},
                                                   .gameMode = true,
                                                   .expected = CatState::happy,
                                                   .limit = 0.7,
                                                   .catches = 1}),
                         test::caseName);

// The range from which the wait before the next pounce or boop is drawn when the current one ends.
struct CooldownCase {
    const char* name;
    CatState from;
    bool gameMode;
    // The results for a roll of 0 and of 1. Checking both ends fixes the whole range if the draw
    // is spread evenly between them.
    double low, high;
};

class PetCooldown : public testing::TestWithParam<CooldownCase> {};

TEST_P(PetCooldown, CooldownIsDrawnAtTheEnd) {
    const auto& c = GetParam();
    // The two extreme rolls give the bounds directly: for a pounce outside the game, 0 gives 2
    // seconds and 1 gives 4. Each roll gets a new rig, so no earlier cooldown is left over.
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
        // With no time passing, the fresh cooldown cannot be counted down before it is read, which
        // keeps the comparison with the bounds exact.
        rig.stepStill(0);
        const double drawn = c.from == CatState::pouncing ? CatRigAccess::pounceCooldown(cat)
                                                          : CatRigAccess::boopCooldown(cat);
        EXPECT_DOUBLE_EQ(drawn, roll == 0 ? c.low : c.high);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cat, PetCooldown,
    testing::Values(
        CooldownCase{
            .name = "pounce", .from = CatState::pouncing, .gameMode = false, .low = 2, .high = 4},
        CooldownCase{.name = "pounceInGame",
                     .from = CatState::pouncing,
                     .gameMode = true,
                     .low = 0.5,
                     .high = 1.1},
        CooldownCase{
            .name = "boop", .from = CatState::booping, .gameMode = false, .low = 3.5, .high = 6},
        CooldownCase{.name = "boopInGame",
                     .from = CatState::booping,
                     .gameMode = true,
                     .low = 0.8,
                     .high = 1.5}),
    test::caseName);

// The position matters because a pet far from the pointer could have reason to set off when its
// happiness ends, which would hide the return to watching.
TEST(Cat, HappyEndsInWatchingAtItsLimit) {
    CatRig rig;
    Cat& cat = *rig.cat;
    rig.pointerRestsAt(cat.pawPoint()); // the pet stands at its chase target
    cat.enter(CatState::happy, 1.5);
    // 1.5 seconds make 90 frames, give or take one for rounding.
    EXPECT_NEAR(rig.runWhile(CatState::happy), 90, 1); // 1.5 s
    EXPECT_EQ(cat.state(), CatState::watching);
}

// Being held has no time limit, and a pointer at rest does not put the pet to sleep meanwhile.
TEST(Cat, HeldPetStaysUntilDropped) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.pickUp(cat.pos());
    // 3600 frames are a full minute, well past the 25 seconds of stillness after which an idle pet
    // would sleep.
    rig.runFrames(3600);
    EXPECT_EQ(cat.state(), CatState::held);
    EXPECT_EQ(cat.look().pose, Pose::pounce);
}

} // namespace
} // namespace mewlark
