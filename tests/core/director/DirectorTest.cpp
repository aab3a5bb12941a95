#include "DirectorRig.h"

#include "CaseName.h"

namespace mewlark {
namespace {

using namespace test;

class Director : public DirectorRig {
  protected:
    void SetUp() override {
        launch();
        cat().pos = {300, 500};
    }
    // Runs the director in frames of dt until it starts a scene; returns the time that took.
    double secondsUntilScene(double dt, double atMost = 200) {
        double t = 0;
        while (!cat().goal && t < atMost) {
            delegate.director(dt);
            t += dt;
        }
        return t;
    }
};

TEST_F(Director, ParkedPetStartsASceneOnceBoredomPassesTheLimit) {
    cat().parked = true;
    delegate.boredomLimit = 60;
    // Frames of a quarter second add up exactly: 60.0 is not yet over the limit.
    for (int frame = 0; frame < 240; ++frame)
        delegate.director(0.25);
    EXPECT_EQ(delegate.boredom, 60);
    EXPECT_FALSE(cat().goal);

    script({0, 0.2}); // the next limit, 45; then the scene, knockGlass
    delegate.director(0.25);
    EXPECT_EQ(delegate.boredom, 0);
    EXPECT_TRUE(cat().goal);
}

TEST_F(Director, SadPetGetsBoredAlmostTwiceAsFast) {
    cat().parked = true;
    delegate.boredomLimit = 60;
    CareState state = delegate.care->state();
    state.happiness = 29;
    delegate.care->setState(state);
    EXPECT_NEAR(secondsUntilScene(0.01), 37.5, 0.011);
}

TEST_F(Director, NewLimitIsDrawnBetween45And110AfterEachScene) {
    cat().parked = true;
    delegate.boredomLimit = 1;
    script({1}); // the new limit
    secondsUntilScene(0.5);
    EXPECT_EQ(delegate.boredomLimit, 110);
}

TEST_F(Director, BoredomGrowsOnlyWhileTheParkedPetIsFree) {
    cat().parked = true;
    cat().goal = Point{900, 500};
    delegate.director(1);
    cat().goal.reset();
    cat().paused = true;
    delegate.director(1);
    cat().paused = false;
    for (CatState busy : {CatState::running, CatState::sleeping, CatState::mischief, CatState::held,
                          CatState::happy})
        cat().state = busy, delegate.director(1);
    EXPECT_EQ(delegate.boredom, 0);
    cat().state = CatState::watching;
    delegate.director(1);
    EXPECT_EQ(delegate.boredom, 1);
}

TEST_F(Director, StillPointerGivesOneCoinFlipAfter18Seconds) {
    cat().stillTime = 18;
    const int draws = fakes.random.draws;
    delegate.director(0.05);
    EXPECT_EQ(fakes.random.draws, draws) << "no chance at exactly 18 s";

    cat().stillTime = 18.01;
    script({0.7}); // the coin says no
    delegate.director(0.05);
    EXPECT_TRUE(delegate.idleMischiefUsed);
    EXPECT_FALSE(cat().goal);
    cat().stillTime = 60;
    delegate.director(0.05);
    EXPECT_EQ(fakes.random.draws, draws + 1) << "one chance per stillness";

    cat().stillTime = 0.5; // the pointer moved
    delegate.director(0.05);
    EXPECT_FALSE(delegate.idleMischiefUsed);
    cat().stillTime = 18.05;
    script({0.2}); // yes this time
    delegate.director(0.05);
    EXPECT_TRUE(cat().goal);
}

struct BowlCase {
    const char* name;
    Point pet;
    Point bowl;
    double size;
    Point stand;
    double side;
    bool run;
};
void PrintTo(const BowlCase& c, std::ostream* out) {
    *out << c.name;
}

class DirectorBowl : public DirectorRig, public testing::WithParamInterface<BowlCase> {};

TEST_P(DirectorBowl, SendsTheFreePetBesideTheBowlToEatFacingIt) {
    const BowlCase& c = GetParam();
    launch();
    fakes.preferences.setNumber("size", c.size);
    cat().pos = c.pet;
    cat().facing = cat().side = -c.side;
    props().add(PropKind::bowl("kibble"), c.bowl);
    delegate.director(0.05);
    ASSERT_TRUE(cat().goal);
    EXPECT_TRUE(near(*cat().goal, c.stand));
    EXPECT_EQ(cat().goalRun, c.run);

    arrive();
    EXPECT_EQ(cat().state, CatState::eating);
    EXPECT_EQ(cat().stateLimit, 3.2);
    EXPECT_EQ(cat().facing, c.side);
    EXPECT_EQ(cat().side, c.side);
}

INSTANTIATE_TEST_SUITE_P(
    , DirectorBowl,
    testing::Values(BowlCase{"rightOfThePet", {300, 300}, {600, 300}, 1, {505, 300}, 1, false},
                    BowlCase{"leftOfThePet", {1000, 300}, {500, 200}, 0.6, {557, 200}, -1, true},
                    BowlCase{"farRight", {100, 300}, {600, 300}, 1, {505, 300}, 1, true},
                    BowlCase{"straightAbove", {500, 100}, {500, 700}, 1, {405, 700}, 1, true}),
    caseName);

TEST_F(Director, WalkToTheBowlIsNeitherRetargetedNorBoring) {
    cat().parked = true;
    props().add(PropKind::bowl("kibble"), {600, 500});
    delegate.director(0.05);
    const Point stand = *cat().goal;
    cat().goal = Point{10, 10};
    delegate.director(5);
    EXPECT_EQ(*cat().goal, (Point{10, 10}));
    EXPECT_NE(stand, *cat().goal);
    EXPECT_EQ(delegate.boredom, 0);
}

TEST_F(Director, BowlWakesASleepingPet) {
    cat().enter(CatState::sleeping, 0);
    props().add(PropKind::bowl("kibble"), {600, 500});
    delegate.director(0.05);
    EXPECT_TRUE(cat().goal);
    EXPECT_EQ(cat().state, CatState::waking);
}

TEST_F(Director, LeavesABusyPetAlone) {
    props().add(PropKind::bowl("kibble"), {600, 500});
    for (CatState busy : {CatState::waking, CatState::held, CatState::eating, CatState::mischief}) {
        cat().state = busy;
        delegate.director(0.05);
        EXPECT_FALSE(cat().goal);
    }
    cat().state = CatState::idle;
    cat().paused = true;
    delegate.director(0.05);
    EXPECT_FALSE(cat().goal);
}

TEST_F(Director, RandomSpotUsesTheScreenThatHoldsThePet) {
    const Screen second{{{1600, 0}, {1000, 800}}, {{1600, 30}, {1000, 770}}};
    fakes.desktop.screenList.push_back(second);
    cat().pos = {2500, 700};
    script({0, 0});
    EXPECT_EQ(delegate.randomSpot(), (Point{1770, 160}));
    cat().pos = {-500, 100}; // off every screen: the main one
    script({1, 1});
    EXPECT_EQ(delegate.randomSpot(), (Point{1430, 870}));
}

TEST_F(Director, HasTellsUnlockedExtrasOfTheCatalog) {
    EXPECT_FALSE(delegate.has("mischief"));
    unlock("mischief");
    unlock("nonsense");
    EXPECT_TRUE(delegate.has("mischief"));
    EXPECT_FALSE(delegate.has("seasonal"));
    EXPECT_FALSE(delegate.has("nonsense"));
}

} // namespace
} // namespace mewlark
