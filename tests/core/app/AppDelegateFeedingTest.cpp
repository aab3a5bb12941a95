/*
 * Follows a food from the menu or a direct call, through placing its bowl with a click, to the
 * stock, the pet and the messages. Choosing a food only starts the placing; the click puts the
 * bowl down and takes one from the stock, so the tests look at both sides of that step. Later
 * tests cover the points for clearing a mess and the self-test that feeds without a click.
 */
#include "CaseName.h"

#include "LaunchedPet.h"
#include "MenuTruth.h"
#include "care/Catalog.h"
#include "platform/DebugLog.h"
#include "platform/LocalCalendar.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

class AppDelegateFeeding : public LaunchedPet {
  protected:
    AppDelegateFeeding()
        : LaunchedPet({.folder = "alfie", .petJson = R"({"name": "Alfie", "pronoun": "he"})"}) {}
    // Tests start with three of it in stock, so the counts below read 3 before a bowl is down and
    // 2 after.
    const Food kibble = *Catalog::food("kibble");

    // No food waits for its bowl: a stray placing callback puts nothing down.
    bool nothingPending() {
        // This calls the real placing callback, so a food that was still pending would be put down
        // here and change the state. The prop count is compared rather than the bowl, as a bowl
        // may already stand.
        const auto before = props().props().size();
        delegate.feeding().placeBowl({1, 1});
        return props().props().size() == before;
    }
    // The props window spans the screens from (0, 0), so view and screen points coincide.
    void click(Point at) { props().clicked(at); }
};

TEST_F(AppDelegateFeeding, ChoosingAFoodStartsPlacingItsBowlWithoutChargingYet) {
    delegate.feeding().feed(kibble);
    EXPECT_EQ(props().placingEmoji(), kibble.emoji);
    EXPECT_EQ(care().count(kibble), 3);
}

TEST_F(AppDelegateFeeding, TheFeedMenuPlacesTheChosenFood) {
    // The title carries the stock, so the entry has to be looked up again under its new title once
    // the bowl is down.
    const MenuItem* entry = fakes.statusItem.find("Crunchy kibble  ×3");
    ASSERT_NE(entry, nullptr);
    entry->action();
    EXPECT_EQ(props().placingEmoji(), kibble.emoji);
    click({900, 300});
    EXPECT_TRUE(props().bowl());
    EXPECT_NE(fakes.statusItem.find("Crunchy kibble  ×2"), nullptr);
}

TEST_F(AppDelegateFeeding, ChoosingAFoodWhileHiddenShowsThePetFirst) {
    delegate.toggleHidden();
    delegate.feeding().feed(kibble);
    EXPECT_FALSE(delegate.petWindow().hidden());
    EXPECT_TRUE(fakes.windows.first(WindowLevel::pet).visible);
    EXPECT_TRUE(props().placingEmoji());
}

TEST_F(AppDelegateFeeding, PuttingTheBowlDownChargesOneAndFreesThePet) {
    // A paused pet with a walk ahead of it is the hard case: the bowl has to end both, or the pet
    // could not come to eat.
    cat().pause();
    cat().go({100, 100}, false);
    delegate.feeding().feed(kibble);
    click({900, 300});
    ASSERT_TRUE(props().bowl());
    EXPECT_EQ(props().bowl()->kind, PropKind::bowl("kibble", kibble.emoji));
    EXPECT_EQ(props().bowl()->pos, (Point{900, 300}));
    EXPECT_EQ(care().count(kibble), 2);
    EXPECT_TRUE(nothingPending());
    EXPECT_FALSE(cat().paused());
    EXPECT_FALSE(cat().goal());
    EXPECT_TRUE(menuIsCurrent(delegate, fakes.statusItem));
}

TEST_F(AppDelegateFeeding, CancellingThePlacingCostsNothing) {
    delegate.feeding().feed(kibble);
    props().cancelPlacing();
    EXPECT_TRUE(nothingPending());
    EXPECT_FALSE(props().placingEmoji());
    EXPECT_FALSE(props().bowl());
    EXPECT_EQ(care().count(kibble), 3);
}

TEST_F(AppDelegateFeeding, WithABowlDownASecondFoodOnlySaysThePetIsStillEating) {
    delegate.feeding().feed(kibble);
    click({900, 300});
    delegate.feeding().feed(kibble);
    EXPECT_EQ(care().lastMessage(), "Alfie is still eating.");
    EXPECT_FALSE(props().placingEmoji());
    // The stray callback runs before the count is read, so the 2 also shows that the refused food
    // was not charged: 3 less the first bowl.
    EXPECT_TRUE(nothingPending());
    EXPECT_EQ(care().count(kibble), 2);
}

TEST_F(AppDelegateFeeding, AFoodOutOfStockIsNotFed) {
    const Food fish = *Catalog::food("fish");
    // The test means something only with an empty stock, so it stops here if the starting stock
    // changes.
    ASSERT_EQ(care().count(fish), 0);
    delegate.feeding().feed(fish);
    EXPECT_FALSE(props().placingEmoji());
    EXPECT_TRUE(nothingPending());
}

TEST_F(AppDelegateFeeding, StockGoneBeforeTheBowlIsDownPlacesNothing) {
    delegate.feeding().feed(kibble);
    // Empties the stock after the placing has begun; take returns false once nothing is left. The
    // click therefore has to check the stock again, not rely on the check made when the food was
    // chosen.
    while (care().take(kibble)) {
    }
    click({900, 300});
    EXPECT_FALSE(props().bowl());
    EXPECT_TRUE(nothingPending());
}

TEST_F(AppDelegateFeeding, TheBowlStopsMischiefAtOnce) {
    cat().perform(Activity::knockGlass);
    // Makes sure the mischief really began, as the checks after the click would otherwise prove
    // little.
    ASSERT_EQ(cat().state(), CatState::mischief);
    delegate.feeding().feed(kibble);
    click({900, 300});
    EXPECT_FALSE(cat().activity());
    EXPECT_EQ(cat().state(), CatState::watching);
    EXPECT_EQ(cat().stateLimit(), 0);
}

struct CleanCase {
    const char* name;
    bool hourlyCapReached;
    const char* message;
};

class CleanUpReward : public AppDelegateFeeding, public testing::WithParamInterface<CleanCase> {};

TEST_P(CleanUpReward, ClickingAMessAwayPaysItsPoint) {
    // Fills this hour's allowance by hand. The hour stamp comes from the same fake clock the model
    // is run on, so that the amount counts for the present hour.
    if (GetParam().hourlyCapReached) {
        CareState state = care().state();
        state.passiveHour = LocalCalendar::hourStamp(fakes.clock.wall);
        state.passiveEarnedThisHour = CareModel::passiveCapPerHour;
        care().setState(state);
    }
    const auto points = care().state().points;
    props().add(PropKind::poop(), {500, 100});
    // Ten points off the mess's position, which still counts as a hit.
    click({500, 110});
    EXPECT_EQ(props().messCount(), 0);
    EXPECT_EQ(care().lastMessage(), GetParam().message);
    // With the cap reached the mess still goes, but the balance stays as it was.
    EXPECT_EQ(care().state().points, points + (GetParam().hourlyCapReached ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(
    AppDelegate, CleanUpReward,
    testing::Values(
        CleanCase{.name = "paid", .hourlyCapReached = false, .message = "All clean! +1 paw point"},
        CleanCase{.name = "capReached", .hourlyCapReached = true, .message = "All clean!"}),
    test::caseName);

TEST_F(AppDelegateFeeding, SelfTestBuysKibbleWhenNoneIsLeftAndPutsTheBowlBesideThePet) {
    // With no stock the self-test has to buy one and use it at once, so the count ends at 0 and
    // the balance falls by one kibble's cost.
    while (care().take(kibble)) {
    }
    const auto points = care().state().points;
    delegate.feeding().selfTest();
    ASSERT_TRUE(props().bowl());
    EXPECT_EQ(props().bowl()->pos, (cat().pos() + Vector{400, 0}));
    EXPECT_EQ(props().bowl()->kind, PropKind::bowl("kibble", kibble.emoji));
    EXPECT_EQ(care().count(kibble), 0);
    EXPECT_EQ(care().state().points, points - kibble.cost);
}

TEST_F(AppDelegateFeeding, SelfTestUsesTheStockWhenThereIsSome) {
    const auto points = care().state().points;
    delegate.feeding().selfTest();
    EXPECT_TRUE(props().bowl());
    EXPECT_EQ(care().count(kibble), 2);
    EXPECT_EQ(care().state().points, points);
}

TEST(FeedingSelfTest, DebugLaunchPutsAKibbleBowlDownAfterFourteenSecondsUnlessSkipped) {
    struct Case {
        bool debugLog, selfTest, bowl;
    };
    // Both switches are needed: only the middle case, with the debug log and the self-test on,
    // schedules the task.
    for (const Case c :
         {Case{false, true, false}, Case{true, true, true}, Case{true, false, false}}) {
        ControllerRig rig{{.feedingSelfTest = c.selfTest}};
        setDebugLogEnabled(c.debugLog);
        testing::internal::CaptureStdout();
        rig.launch({.folder = "pet"});
        // The fake desktop keeps delayed tasks as pairs of delay and callback, so the test finds
        // the one set for 14 and calls it without waiting.
        const auto selfTest =
            std::find_if(rig.fakes.desktop.later.begin(), rig.fakes.desktop.later.end(),
                         [](const auto& task) { return task.first == 14; });
        // This has to be fatal: if the task were missing, the call below would go through the end
        // iterator.
        ASSERT_EQ(selfTest != rig.fakes.desktop.later.end(), c.bowl);
        if (c.bowl)
            selfTest->second();
        // The switch is global, so it is put back before the next case and the tests after it.
        setDebugLogEnabled(false);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(log.find("[mewlark] bowl placed\n") != std::string::npos, c.bowl) << log;
        EXPECT_EQ(rig.props().bowl().has_value(), c.bowl);
    }
}

} // namespace
} // namespace mewlark
