/*
 * Steps the director by hand and checks when it gives the pet somewhere to go, which shows as a
 * goal. Three things can set one: boredom passing a drawn limit, a pointer that has been still for
 * more than 18 s, and a bowl of food. Random draws are taken from the script in order, so a script
 * has to list them in the order in which the director asks for them. The last tests cover the
 * choice of a random spot and the lookup of unlocked extras.
 */
#include "DirectorRig.h"

#include "CaseName.h"

namespace mewlark {
namespace {

using namespace test;

class Directing : public DirectorRig {
  protected:
    void SetUp() override {
        launch();
        cat().setDown({300, 500});
    }
    // The director's first boredom limit, drawn at launch from the middle of 45 to 110 s.
    static constexpr double firstLimit = 77.5;
    // Runs the director in frames of dt until it starts a scene; returns the time that took.
    double secondsUntilScene(double dt, double atMost = 200) {
        // The frame that starts the scene is counted too, so the result is the first multiple of
        // dt past the limit. If no scene comes, the loop gives up at atMost and the caller's
        // comparison fails.
        double t = 0;
        while (!cat().goal() && t < atMost) {
            delegate.director().step(dt);
            t += dt;
        }
        return t;
    }
};

TEST_F(Directing, ParkedPetStartsASceneOnceBoredomPassesTheLimit) {
    cat().park();
    // Frames of a quarter second add up exactly: 77.5 is not yet over the limit.
    for (int frame = 0; frame < 310; ++frame)
        delegate.director().step(0.25);
    EXPECT_FALSE(cat().goal());

    script({0, 0.2}); // the next limit, 45; then the scene, knockGlass
    delegate.director().step(0.25);
    EXPECT_TRUE(cat().goal());
}

TEST_F(Directing, SadPetGetsBoredAlmostTwiceAsFast) {
    cat().park();
    CareState state = delegate.care().state();
    // Low enough to count as sad, which makes boredom grow 1.6 times as fast: 77.5 / 1.6 is about
    // 48.44 s. The tolerance of 0.011 allows for the one frame of 0.01 by which the count can
    // overshoot.
    state.happiness = 29;
    delegate.care().setState(state);
    EXPECT_NEAR(secondsUntilScene(0.01), firstLimit / 1.6, 0.011);
}

TEST_F(Directing, NewLimitIsDrawnBetween45And110AfterEachScene) {
    cat().park();
    // Used when the first scene starts, not before: a draw of 1 gives the top of the range, 45 +
    // 65 = 110, just as 0.5 gave 77.5 at launch.
    script({1}); // the new limit
    // 77.5 is itself a multiple of the frame and not yet over the limit, so the scene comes one
    // frame later.
    EXPECT_EQ(secondsUntilScene(0.5), 78);
    // Boredom starts again from nothing once the pet is free.
    cat().cancelGoal();
    cat().enter(CatState::watching, 0);
    EXPECT_EQ(secondsUntilScene(0.5), 110.5);
}

TEST_F(Directing, BoredomGrowsOnlyWhileTheParkedPetIsFree) {
    cat().park();
    cat().go({900, 500}, false);
    cat().enter(CatState::watching, 0); // on its way, yet free in every other way
    delegate.director().step(1);
    cat().cancelGoal();
    cat().pause();
    delegate.director().step(1);
    cat().unpause();
    // The comma joins both calls into the loop's single statement, so the director is stepped for
    // a second in each of these states.
    for (CatState busy : {CatState::running, CatState::sleeping, CatState::mischief, CatState::held,
                          CatState::happy})
        cat().enter(busy, 0), delegate.director().step(1);
    cat().enter(CatState::watching, 0);
    // Seven seconds have been stepped by now. Had even one of them counted, the scene would have
    // come at 76.75 s.
    EXPECT_EQ(secondsUntilScene(0.25), firstLimit + 0.25) << "none of those seconds counted";
}

TEST_F(Directing, StillPointerGivesOneCoinFlipAfter18Seconds) {
    CatRigAccess::pointerStillFor(cat(), 18);
    // The number of draws shows a chance that was taken and lost; the missing goal alone would
    // look the same as no chance at all.
    const int draws = fakes.random.draws;
    delegate.director().step(0.05);
    EXPECT_EQ(fakes.random.draws, draws) << "no chance at exactly 18 s";

    CatRigAccess::pointerStillFor(cat(), 18.01);
    script({0.7}); // the coin says no
    delegate.director().step(0.05);
    EXPECT_FALSE(cat().goal());
    CatRigAccess::pointerStillFor(cat(), 60);
    delegate.director().step(0.05);
    EXPECT_EQ(fakes.random.draws, draws + 1) << "one chance per stillness";

    // A short stillness has to be seen by a step in between, or the next long one would still pass
    // for the same stillness and get no new chance.
    CatRigAccess::pointerStillFor(cat(), 0.5); // the pointer moved
    delegate.director().step(0.05);
    CatRigAccess::pointerStillFor(cat(), 18.05);
    script({0.2}); // yes this time
    delegate.director().step(0.05);
    EXPECT_TRUE(cat().goal());
}

struct BowlCase {
    const char* name;
    Point pet;
    Point bowl;
    double size;
    // 95 times the size away from the bowl, on the pet's side and at the bowl's height: 600 - 95 =
    // 505 at full size, 500 + 95 x 0.6 = 557 at size 0.6.
    Point stand;
    // The way the pet must look to face the bowl: 1 to the right, -1 to the left. A bowl straight
    // above counts as lying to the right.
    double side;
    // In these rows a bowl 300 away is walked to, and those 500 or more away are run to.
    bool run;
};

class DirectorBowl : public DirectorRig, public testing::WithParamInterface<BowlCase> {};

TEST_P(DirectorBowl, SendsTheFreePetBesideTheBowlToEatFacingIt) {
    const BowlCase& c = GetParam();
    launch();
    fakes.preferences.setNumber("size", c.size);
    cat().setDown(c.pet);
    // Turned away from the bowl on purpose, so the facing checked after arrival has to come from
    // the arrival itself.
    cat().face(-c.side);
    props().add(PropKind::bowl("kibble"), c.bowl);
    delegate.director().step(0.05);
    ASSERT_TRUE(cat().goal());
    EXPECT_TRUE(near(*cat().goal(), c.stand));
    EXPECT_EQ(cat().runsToGoal(), c.run);

    arrive();
    EXPECT_EQ(cat().state(), CatState::eating);
    EXPECT_EQ(cat().stateLimit(), 3.2);
    EXPECT_EQ(cat().look().facing, c.side);
    EXPECT_EQ(cat().side(), c.side);
}

INSTANTIATE_TEST_SUITE_P(, DirectorBowl,
                         testing::Values(BowlCase{.name = "rightOfThePet",
                                                  .pet = {300, 300},
                                                  .bowl = {600, 300},
                                                  .size = 1,
                                                  .stand = {505, 300},
                                                  .side = 1,
                                                  .run = false},
                                         BowlCase{.name = "leftOfThePet",
                                                  .pet = {1000, 300},
                                                  .bowl = {500, 200},
                                                  .size = 0.6,
                                                  .stand = {557, 200},
                                                  .side = -1,
                                                  .run = true},
                                         BowlCase{.name = "farRight",
                                                  .pet = {100, 300},
                                                  .bowl = {600, 300},
                                                  .size = 1,
                                                  .stand = {505, 300},
                                                  .side = 1,
                                                  .run = true},
                                         BowlCase{.name = "straightAbove",
                                                  .pet = {500, 100},
                                                  .bowl = {500, 700},
                                                  .size = 1,
                                                  .stand = {405, 700},
                                                  .side = 1,
                                                  .run = true}),
                         caseName);

TEST_F(Directing, WalkToTheBowlIsNeitherRetargetedNorBoring) {
    cat().park();
    props().add(PropKind::bowl("kibble"), {600, 500});
    delegate.director().step(0.05);
    const Point stand = *cat().goal();
    // A place the director would not choose. If it aimed at the bowl afresh on each step, the next
    // one would put the old stand back.
    cat().go({10, 10}, false);
    delegate.director().step(5);
    EXPECT_EQ(*cat().goal(), (Point{10, 10}));
    EXPECT_NE(stand, *cat().goal());
    // The bowl has to go first; otherwise the next step would send the pet there again, and that
    // goal would be taken for a scene.
    props().remove(props().bowl()->id);
    cat().cancelGoal();
    cat().enter(CatState::watching, 0);
    EXPECT_EQ(secondsUntilScene(0.25), firstLimit + 0.25) << "the walk was not boring";
}

TEST_F(Directing, BowlWakesASleepingPet) {
    cat().enter(CatState::sleeping, 0);
    props().add(PropKind::bowl("kibble"), {600, 500});
    delegate.director().step(0.05);
    EXPECT_TRUE(cat().goal());
    // The goal is set in the same step, while the pet is still waking up.
    EXPECT_EQ(cat().state(), CatState::waking);
}

TEST_F(Directing, LeavesABusyPetAlone) {
    props().add(PropKind::bowl("kibble"), {600, 500});
    // Sleeping is left out because a bowl does wake the pet; in these states even food has to
    // wait.
    for (CatState busy : {CatState::waking, CatState::held, CatState::eating, CatState::mischief}) {
        cat().enter(busy, 0);
        delegate.director().step(0.05);
        EXPECT_FALSE(cat().goal());
    }
    // Idle would let the pet go to the bowl, so only the pause can hold it back here.
    cat().enter(CatState::idle, 0);
    cat().pause();
    delegate.director().step(0.05);
    EXPECT_FALSE(cat().goal());
}

TEST_F(Directing, RandomSpotUsesTheScreenThatHoldsThePet) {
    const Screen second{{{1600, 0}, {1000, 800}}, {{1600, 30}, {1000, 770}}};
    fakes.desktop.screenList.push_back(second);
    cat().setDown({2500, 700});
    // Draws of 0 give the lowest spot, 170 in from the side and 130 above the bottom of the
    // visible frame: 1600 + 170 = 1770 and 30 + 130 = 160.
    script({0, 0});
    EXPECT_EQ(delegate.mischief().randomSpot(), (Point{1770, 160}));
    cat().setDown({-500, 100}); // off every screen: the main one
    // Draws of 1 give the opposite corner with the same margins: 1600 - 170 = 1430 and 1000 - 130
    // = 870.
    script({1, 1});
    EXPECT_EQ(delegate.mischief().randomSpot(), (Point{1430, 870}));
}

TEST_F(Directing, HasTellsUnlockedExtrasOfTheCatalog) {
    EXPECT_FALSE(delegate.care().has("mischief"));
    unlock("mischief");
    // Being in the unlocked list is not enough; a name that is no known extra must still be
    // answered with no.
    unlock("nonsense");
    EXPECT_TRUE(delegate.care().has("mischief"));
    EXPECT_FALSE(delegate.care().has("seasonal"));
    EXPECT_FALSE(delegate.care().has("nonsense"));
}

} // namespace
} // namespace mewlark
