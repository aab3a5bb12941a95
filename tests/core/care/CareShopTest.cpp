/*
 * Tests how the care model buys, takes, feeds, sets goals and unlocks extras. Each test shapes a
 * CareState from today(), opens a model on it with modelWith, and then compares the model's state,
 * its last message and often the stored file. A refused purchase has to leave the state as it was.
 */
#include "CareFixture.h"
#include "care/Catalog.h"

namespace mewlark {
namespace {

using namespace test;

// The id must be in the catalogue, as the lookup's result is dereferenced without a check.
Food food(const char* id) {
    return *Catalog::food(id);
}
Extra extra(const char* id) {
    return *Catalog::extra(id);
}

TEST_F(CareFixture, BuyingSpendsPointsIntoTheInventory) {
    // today() brings 30 points and 3 kibble: the cake at 40 is refused, the treat at 10 leaves 20.
    CareState state = today();
    auto model = modelWith(state);
    EXPECT_FALSE(model->buy(food("cake")));
    EXPECT_EQ(model->lastMessage(), "Not enough paw points for Party cake yet.");
    EXPECT_EQ(model->state(), state);

    EXPECT_TRUE(model->buy(food("treat")));
    EXPECT_EQ(model->lastMessage(), "Bought Tasty treat.");
    EXPECT_EQ(model->state().points, 20);
    EXPECT_EQ(model->count(food("treat")), 1);
    EXPECT_EQ(model->count(food("kibble")), 3);
    EXPECT_EQ(stored(), model->state());
}

TEST_F(CareFixture, TakingNeedsOneInStockAndKeepsEmptyEntries) {
    CareState state = today();
    // An entry at 0 and a missing entry are both refused. Taking the last fish leaves its entry at
    // 0 instead of erasing it.
    state.inventory = {{"fish", 1}, {"kibble", 0}};
    auto model = modelWith(state);
    EXPECT_FALSE(model->take(food("kibble")));
    EXPECT_FALSE(model->take(food("cake")));
    EXPECT_EQ(model->count(food("cake")), 0);
    EXPECT_TRUE(model->take(food("fish")));
    EXPECT_FALSE(model->take(food("fish")));
    const std::map<std::string, std::int64_t> empty{{"fish", 0}, {"kibble", 0}};
    EXPECT_EQ(model->state().inventory, empty);
    EXPECT_EQ(stored()->inventory, empty);
    EXPECT_EQ(model->lastMessage(), "");
}

TEST_F(CareFixture, EatingFillsTheNeedsUpToAHundredAndPaysNothing) {
    CareState state = today();
    state.hunger = 50;
    state.happiness = 90;
    auto model = modelWith(state);
    model->ate(food("chicken"));
    // Chicken gives 55 hunger and 15 happiness, so 50 + 55 and 90 + 15 both come to 105 and are
    // held at 100.
    EXPECT_DOUBLE_EQ(model->state().hunger, 100);
    EXPECT_DOUBLE_EQ(model->state().happiness, 100);
    EXPECT_EQ(model->state().points, 30);
    EXPECT_EQ(stored(), model->state());
}

TEST_F(CareFixture, GoalIsSetAndClearedAndSaved) {
    auto model = modelWith(today());
    model->setGoal(extra("toys"));
    EXPECT_EQ(stored()->goal, "toys");
    model->setGoal(std::nullopt);
    EXPECT_FALSE(stored()->goal);
}

TEST_F(CareFixture, DaysToGoAssumesAHundredPointsADay) {
    // The missing points are divided by 100 and rounded up. Mischief costs 2500, so 40 points
    // leave 2460 to earn, 25 days, and 2399 leave 101, 2 days. At or above the price it is 0,
    // never negative.
    const std::pair<std::int64_t, std::int64_t> pointsAndDays[] = {{40, 25},  {2401, 1}, {2400, 1},
                                                                   {2399, 2}, {2500, 0}, {9000, 0}};
    for (auto [points, days] : pointsAndDays) {
        CareState state = today();
        state.points = points;
        EXPECT_EQ(modelWith(state)->daysToGo(extra("mischief")), days) << points;
    }
}

TEST_F(CareFixture, UnlockingTooEarlyTellsTheShortfall) {
    CareState state = today();
    state.points = 2400;
    auto model = modelWith(state);
    EXPECT_FALSE(model->unlock(extra("mischief")));
    EXPECT_EQ(model->lastMessage(), "Keep saving: 100 more paw points.");
    EXPECT_EQ(model->state(), state);
}

TEST_F(CareFixture, TheTreatTinUnlocksEveryPackItIncludesAndClearsTheirGoal) {
    CareState state = today();
    // The tin costs its full 20000 although seasonal is already owned, which leaves 500. Seasonal
    // keeps its place and is not added twice; the tin comes next, then the other packs in the
    // order of includes. The goal goes because cosy is one of them.
    state.points = 20500;
    state.unlocked = {"seasonal"};
    state.goal = "cosy";
    auto model = modelWith(state);
    EXPECT_TRUE(model->unlock(extra("tin")));
    EXPECT_EQ(model->state().points, 500);
    EXPECT_EQ(model->state().unlocked,
              (std::vector<std::string>{"seasonal", "tin", "mischief", "cosy", "toys", "outfits"}));
    EXPECT_FALSE(model->state().goal);
    EXPECT_EQ(model->lastMessage(), "Unlocked the Treat tin! It arrives with the next update.");
    EXPECT_EQ(stored(), model->state());
    for (const auto& each : Catalog::extras())
        EXPECT_TRUE(model->isUnlocked(each)) << each.id;
}

TEST_F(CareFixture, UnlockingKeepsAGoalOutsideTheExtra) {
    CareState state = today();
    // Exactly the price is enough, and leaves 0.
    state.points = 2500;
    state.goal = "toys";
    auto model = modelWith(state);
    EXPECT_TRUE(model->unlock(extra("mischief")));
    EXPECT_EQ(model->state().goal, "toys");
    EXPECT_EQ(model->state().points, 0);
}

TEST_F(CareFixture, FivePacksBoughtOneByOneMakeTheTinUnlockedForFree) {
    CareState state = today();
    // The five packs cost 25500 together, so 74500 points remain and the tin is not refused for
    // want of its 20000.
    state.points = 100000;
    auto model = modelWith(state);
    const Extra tin = extra("tin");
    for (const auto& id : tin.includes) {
        // Asked before each purchase, so the tin must still be locked with four of the five packs
        // owned.
        EXPECT_FALSE(model->isUnlocked(tin)) << id;
        EXPECT_TRUE(model->unlock(*Catalog::extra(id)));
    }
    EXPECT_TRUE(model->isUnlocked(tin));
    const CareState before = model->state();
    // Wipes the message of the last unlock, to show that unlocking something already owned says
    // nothing.
    model->setLastMessage("");
    EXPECT_FALSE(model->unlock(tin));
    EXPECT_EQ(model->state(), before);
    EXPECT_EQ(model->lastMessage(), "");
}

} // namespace
} // namespace mewlark
