/*
 * Exercises the care panel from the model's state to the texts, inks and buttons a user would
 * meet. Tests change the model, then ask content() for a fresh description, because one already
 * held does not follow later changes. Buttons are pressed through that description, and their
 * effect shows in the model, the care file or the fixture's records of play and feeding. A counter
 * of change notices shows when the panel asks to be drawn again.
 */
#include "CaseName.h"
#include "PanelFixture.h"

namespace mewlark {
namespace {

using test::PanelFixture;

TEST_F(PanelFixture, HeaderShowsThePetItsMoodAndTheBalance) {
    with([](CareState& s) { s.points = 1234; });
    const CarePanelContent c = content();
    EXPECT_EQ(c.title, "Care for Tabby");
    EXPECT_EQ(c.idleImage, pet->sprites[Pose::idle]);
    EXPECT_EQ(c.name.text, "Tabby");
    EXPECT_EQ(c.name.font, (Font{20, FontWeight::heavy, FontFace::rounded}));
    EXPECT_EQ(c.mood.text, "Tabby is doing fine.");
    EXPECT_EQ(c.mood.ink, Ink::secondary);
    EXPECT_EQ(c.balance.text, "1234"); // plain decimal, unlike the extras' prices
    EXPECT_EQ(c.balanceLabel.text, "paw points");
}

TEST_F(PanelFixture, PackWithoutIdleImageLeavesThePictureOut) {
    pet = std::make_shared<const PetPack>("bare", "/packs/bare",
                                          PetInfo{"Bare", std::nullopt, std::nullopt, std::nullopt},
                                          SpriteBank{}, std::nullopt);
    // The view is built again so that it is made from the new pack.
    view = viewOf(*care);
    EXPECT_EQ(content().idleImage, nullptr);
}

TEST_F(PanelFixture, AWarningShowsWhileTheCareCannotBeSaved) {
    EXPECT_FALSE(content().saveWarning);
    std::filesystem::remove(careFile());
    std::filesystem::create_directory(careFile()); // root cannot replace a folder by a file either
    // Notices are counted from here, so whatever the setup caused does not matter. A failed save
    // must raise one even though no care value changed, or the warning would not appear.
    const int before = changes;
    care->save();
    EXPECT_EQ(changes, before + 1);
    const auto warning = content().saveWarning;
    // Stops the test here if there is no warning, as the lines below dereference it.
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->text,
              "Tabby's care cannot be saved (is a directory). Mewlark keeps trying.");
    EXPECT_EQ(warning->ink, Ink::red);

    std::filesystem::remove(careFile());
    // The first save that succeeds clears the warning.
    care->save();
    EXPECT_FALSE(content().saveWarning);
}

TEST_F(PanelFixture, NeedsInOrderWithTheirColours) {
    with([](CareState& s) {
        // The two halves show that percentages round up: 12.5 gives 13% and 64.5 gives 65%, where
        // rounding to even would give 12 and 64.
        s.hunger = 12.5;
        s.happiness = 80;
        s.energy = 64.5;
    });
    const auto needs = content().needs;
    EXPECT_EQ(needs[0].label, "Hunger");
    EXPECT_EQ(needs[0].percent(), "13%");
    EXPECT_EQ(needs[0].fillInk(), Ink::red);
    EXPECT_EQ(needs[1].label, "Happiness");
    EXPECT_EQ(needs[1].fillInk(), Ink::pink);
    EXPECT_EQ(needs[2].label, "Energy");
    EXPECT_EQ(needs[2].percent(), "65%");
    EXPECT_EQ(needs[2].fillInk(), Ink::teal);
}

TEST_F(PanelFixture, TiredPetCannotPlayAndTheHintSaysWhy) {
    // Just under the limit; exactly 20, tried below, is enough to play.
    with([](CareState& s) { s.energy = 19.9; });
    CarePanelContent c = content();
    EXPECT_FALSE(c.laser.enabled);
    ASSERT_TRUE(c.tiredHint);
    EXPECT_EQ(c.tiredHint->text, "Tabby is too tired to play. A nap will sort that out.");

    with([](CareState& s) { s.energy = 20; });
    c = content();
    EXPECT_TRUE(c.laser.enabled);
    EXPECT_FALSE(c.tiredHint);
    c.laser.press();
    EXPECT_EQ(played, 1);
}

TEST_F(PanelFixture, MessageShownOnlyWhenThereIsOne) {
    EXPECT_FALSE(content().message);
    care->setLastMessage("Bought Tasty treat.");
    const auto message = content().message;
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, "Bought Tasty treat.");
    EXPECT_EQ(message->ink, Ink::pink);
}

TEST_F(PanelFixture, FoodRowsDescribeEachFood) {
    const CarePanelContent c = content();
    const FoodRow& fish = row(c, "fish");
    EXPECT_EQ(fish.emoji.text, "🐟");
    EXPECT_EQ(fish.name.text, "Fishy supper");
    EXPECT_EQ(fish.effects.text, "+35 hunger · +10 happy");
    EXPECT_EQ(fish.stock.text, "×0");
    EXPECT_EQ(fish.buy.title, "Buy · 15");
    EXPECT_EQ(c.foods.size(), 5u);
    // The season adds a sixth food at the end, so the order of the other rows is undisturbed.
    care->setFestive(true);
    EXPECT_EQ(content().foods.back().food.id, "turkey");
}

TEST_F(PanelFixture, FeedNeedsStockAndBuyNeedsTheBalance) {
    with([](CareState& s) {
        s.points = 10;
        // Covers the three kinds of stock: some, an entry at 0, and no entry for the fish at all.
        // The last two must both disable feeding.
        s.inventory = {{"kibble", 2}, {"treat", 0}};
    });
    const CarePanelContent c = content();
    EXPECT_TRUE(row(c, "kibble").feed.enabled);
    EXPECT_FALSE(row(c, "treat").feed.enabled); // an entry at 0
    EXPECT_FALSE(row(c, "fish").feed.enabled);  // never bought
    EXPECT_TRUE(row(c, "kibble").buy.enabled);  // 5 of 10
    EXPECT_TRUE(row(c, "treat").buy.enabled);   // exactly the balance
    EXPECT_FALSE(row(c, "fish").buy.enabled);   // 15 of 10
    // The press hands the food's id to the fixture's callback, which records it.
    row(c, "kibble").feed.press();
    EXPECT_EQ(fed, std::vector<std::string>{"kibble"});
}

TEST_F(PanelFixture, BuyingFromThePanelChargesStocksAndSaves) {
    row(content(), "treat").buy.press();
    // The treat costs 10, so the fixture starts with 30 points.
    EXPECT_EQ(care->state().points, 20);
    // Read back from the care file, which shows that buying saves without a separate call to
    // save().
    EXPECT_EQ(stored()->inventory.at("treat"), 1);
    const CarePanelContent c = content();
    EXPECT_EQ(row(c, "treat").stock.text, "×1");
    EXPECT_EQ(c.balance.text, "20");
    EXPECT_EQ(c.message->text, "Bought Tasty treat.");
}

TEST_F(PanelFixture, FollowsTheModelThroughItsObservers) {
    const int before = changes;
    care->buy(*Catalog::food("kibble")); // as the menu or a meal would, not through the panel
    care->setFestive(true);
    EXPECT_EQ(changes, before + 3); // the state, the message, the season
    // The three kibble of a new state plus the one just bought.
    EXPECT_EQ(row(content(), "kibble").stock.text, "×4");
}

TEST_F(PanelFixture, StopsListeningWhenGone) {
    // The view has to unregister its observer as it is destroyed, or the model's next notice would
    // call into a dead object.
    view.reset();
    const int before = changes;
    care->setLastMessage("All clean!");
    EXPECT_EQ(changes, before);
}

TEST_F(PanelFixture, PressesDoNothingOnceTheModelIsGone) {
    const CarePanelContent c = content();
    // The buttons in the held content outlive the model they act on, so a press has to notice that
    // it is gone and do nothing. Playing is stopped as well, although its callback belongs to the
    // fixture.
    care.reset(); // the user picked another pet while the old content was still held
    row(c, "kibble").buy.press();
    c.laser.press();
    EXPECT_EQ(played, 0);
}

TEST_F(PanelFixture, TabsStartOnFoodAndSwitch) {
    CarePanelContent c = content();
    EXPECT_EQ(c.tabTitles, (std::array<std::string, 2>{"Food", "Goals"}));
    EXPECT_EQ(c.tab, CarePanelContent::food);
    // The choice is kept by the view and not by this content, so it shows in the next content().
    c.selectTab(CarePanelContent::goals);
    EXPECT_EQ(content().tab, CarePanelContent::goals);
    const int before = changes;
    // There are only tabs 0 and 1. Any other index is ignored, and no change is announced.
    c.selectTab(7);
    EXPECT_EQ(content().tab, CarePanelContent::goals);
    EXPECT_EQ(changes, before);
}

struct StreakCase {
    const char* name;
    std::int64_t streak;
    const char* text;
};

// PanelFixture already is a testing::Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class StreakText : public PanelFixture, public testing::WithParamInterface<StreakCase> {};

TEST_P(StreakText, SingularOnlyForOneDay) {
    with([](CareState& s) { s.streak = GetParam().streak; });
    EXPECT_EQ(content().statistics[1].text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Streaks, StreakText,
    testing::Values(StreakCase{.name = "none", .streak = 0, .text = "Daily streak: 0 days"},
                    StreakCase{.name = "one", .streak = 1, .text = "Daily streak: 1 day"},
                    StreakCase{.name = "two", .streak = 2, .text = "Daily streak: 2 days"}),
    test::caseName);

TEST_F(PanelFixture, StatisticsShowTodayAgainstTheCapAndTheBestScore) {
    // A score of 20 earns 10 points here, counted against the daily cap of 150. The best score
    // line shows the score itself.
    care->finishGame(20);
    const auto stats = content().statistics;
    EXPECT_EQ(stats[0].text, "Today 10/150 pts");
    EXPECT_EQ(stats[2].text, "Best laser score: 20");
}

} // namespace
} // namespace mewlark
