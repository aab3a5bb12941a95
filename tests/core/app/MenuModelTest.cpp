/*
 * Builds the menu from a set of facts about the pet and checks the rows that come out: titles,
 * order, keys, actions, checkmarks and whether they can be chosen. The tests start from the same
 * facts, alfie(), change the few that matter to them and pass them to MenuModel::build. Rows are
 * then looked up by title, by action or by index, and submenus are read from the row that holds
 * them. Titles are part of what is tested, since several of them change with the pet's state.
 */
#include "app/MenuModel.h"

#include "CaseName.h"
#include "care/Catalog.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

// The facts the tests start from; what is not set here keeps its MenuFacts default. Fish has a
// stock of 0 on purpose, so that the Feed submenu has one food to offer and one that has run out.
// Both food ids must exist in the catalog, as the lookups are dereferenced unchecked.
MenuFacts alfie() {
    MenuFacts facts;
    facts.headerTitle = "Alfie · 30 paw points";
    facts.moodLine = "Alfie is content";
    facts.name = "Alfie";
    facts.petID = "alfie";
    facts.foods = {{*Catalog::food("kibble"), 3}, {*Catalog::food("fish"), 0}};
    facts.pets = {{"alfie", "Alfie"}, {"bella", "Bella"}};
    return facts;
}

// Gives the first row whose whole title matches, or null, which the tests use to show that an
// entry is absent. The pointer leads into `rows`, so it lasts only as long as that vector: tests
// that keep it hold the rows in a variable of their own first.
const MenuRow* row(const std::vector<MenuRow>& rows, const std::string& title) {
    auto it =
        std::find_if(rows.begin(), rows.end(), [&](const MenuRow& r) { return r.title == title; });
    return it == rows.end() ? nullptr : &*it;
}

// Looks by action, because this row's title changes with the reason it is disabled. The row must
// be there: the result is dereferenced without a check for the end.
const MenuRow& mischiefRow(const std::vector<MenuRow>& rows) {
    return *std::find_if(rows.begin(), rows.end(),
                         [](const MenuRow& r) { return r.action == MenuAction::mischiefNow; });
}

// Separators become "—", so one comparison of strings covers the order of the entries and the
// grouping between them.
std::vector<std::string> titles(const std::vector<MenuRow>& rows) {
    std::vector<std::string> result;
    for (const MenuRow& r : rows)
        result.push_back(r.separator ? "—" : r.title);
    return result;
}

// The complete menu for the plain facts. Entries that depend on other facts, such as the Christmas
// one, must not show up here, and a new permanent entry has to be added to this list. It also
// shifts the fixed indices used in the tests below.
TEST(MenuModel, EveryEntryInOrderWithItsKeys) {
    const auto rows = MenuModel::build(alfie());
    EXPECT_EQ(titles(rows),
              (std::vector<std::string>{
                  "Alfie · 30 paw points", "Alfie is content", "—", "Care for Alfie…",
                  "Play laser chase", "Feed", "—", "Nap time (stop chasing)", "Hide Alfie",
                  "Bring Alfie to the cursor", "Get up to mischief", "—", "Pets", "Size", "Speed",
                  "Sounds", "Open at login", "—", "Quit Mewlark"}));
    // headerRow and moodRow are indices into the built rows, so they have to stay in step with the
    // order above. Both rows only inform: disabled and without an action.
    EXPECT_EQ(rows[MenuModel::headerRow].title, "Alfie · 30 paw points");
    EXPECT_EQ(rows[MenuModel::moodRow].title, "Alfie is content");
    for (std::size_t informational : {MenuModel::headerRow, MenuModel::moodRow}) {
        EXPECT_FALSE(rows[informational].enabled);
        EXPECT_EQ(rows[informational].action, MenuAction::none);
    }
    EXPECT_EQ(row(rows, "Care for Alfie…")->key, "c");
    EXPECT_EQ(row(rows, "Play laser chase")->key, "l");
    EXPECT_EQ(row(rows, "Quit Mewlark")->key, "q");
    // An entry without a shortcut has an empty key.
    EXPECT_EQ(row(rows, "Hide Alfie")->key, "");
    for (const char* submenu : {"Feed", "Pets", "Size", "Speed"})
        EXPECT_TRUE(row(rows, submenu)->enabled) << submenu;
}

// A game in progress disables both the laser and the mischief entry, and changes the laser's
// title. Tiredness disables the laser alone: a tired pet can still get up to mischief.
struct LaserCase {
    const char* name;
    bool laserActive;
    bool tired;
    const char* title;
    bool laserEnabled;
    bool mischiefEnabled;
};

class MenuLaser : public testing::TestWithParam<LaserCase> {};

TEST_P(MenuLaser, EntryFollowsTheGameAndTheEnergy) {
    const auto& c = GetParam();
    MenuFacts facts = alfie();
    facts.laserActive = c.laserActive;
    facts.tired = c.tired;
    const auto rows = MenuModel::build(facts);
    // Taken by position, as the title is one of the things that vary. Counted from 0: header,
    // mood, separator, care, laser.
    const MenuRow& laser = rows[4];
    EXPECT_EQ(laser.title, c.title);
    EXPECT_EQ(laser.action, MenuAction::startLaser);
    EXPECT_EQ(laser.enabled, c.laserEnabled);
    EXPECT_EQ(mischiefRow(rows).enabled, c.mischiefEnabled);
}

INSTANTIATE_TEST_SUITE_P(MenuModel, MenuLaser,
                         testing::Values(LaserCase{.name = "rested",
                                                   .laserActive = false,
                                                   .tired = false,
                                                   .title = "Play laser chase",
                                                   .laserEnabled = true,
                                                   .mischiefEnabled = true},
                                         LaserCase{.name = "tired",
                                                   .laserActive = false,
                                                   .tired = true,
                                                   .title = "Play laser chase",
                                                   .laserEnabled = false,
                                                   .mischiefEnabled = true},
                                         LaserCase{.name = "playing",
                                                   .laserActive = true,
                                                   .tired = false,
                                                   .title = "Laser chase in progress…",
                                                   .laserEnabled = false,
                                                   .mischiefEnabled = false}),
                         test::caseName);

// Each case but the first sets a single obstacle, and the title then names it in brackets. Which
// reason wins when two hold at once is not settled by these cases.
struct MischiefCase {
    const char* name;
    bool laserActive;
    bool petBusy;
    bool bowl;
    bool enabled;
    const char* title;
};

class MenuMischief : public testing::TestWithParam<MischiefCase> {};

TEST_P(MenuMischief, OnlyForAFreePetWithNoBowlDown) {
    const auto& c = GetParam();
    MenuFacts facts = alfie();
    facts.laserActive = c.laserActive;
    facts.petBusy = c.petBusy;
    facts.bowlOnScreen = c.bowl;
    const auto rows = MenuModel::build(facts);
    EXPECT_EQ(mischiefRow(rows).enabled, c.enabled);
    EXPECT_EQ(mischiefRow(rows).title, c.title);
}

INSTANTIATE_TEST_SUITE_P(
    MenuModel, MenuMischief,
    testing::Values(MischiefCase{.name = "free",
                                 .laserActive = false,
                                 .petBusy = false,
                                 .bowl = false,
                                 .enabled = true,
                                 .title = "Get up to mischief"},
                    MischiefCase{.name = "playing",
                                 .laserActive = true,
                                 .petBusy = false,
                                 .bowl = false,
                                 .enabled = false,
                                 .title = "Get up to mischief (Alfie is playing)"},
                    MischiefCase{.name = "busy",
                                 .laserActive = false,
                                 .petBusy = true,
                                 .bowl = false,
                                 .enabled = false,
                                 .title = "Get up to mischief (Alfie is busy)"},
                    MischiefCase{.name = "bowlDown",
                                 .laserActive = false,
                                 .petBusy = false,
                                 .bowl = true,
                                 .enabled = false,
                                 .title = "Get up to mischief (Alfie has a meal waiting)"}),
    test::caseName);

// A food that has run out stays in the list, disabled and marked ×0, instead of disappearing:
// kibble with 3 left can be chosen, fish with 0 cannot.
TEST(MenuModel, FeedListsEveryFoodWithItsStockAndOffersOnlyWhatIsThere) {
    // `auto` copies the submenu, so it outlives the rows built within this statement.
    const auto feed = row(MenuModel::build(alfie()), "Feed")->submenu;
    // Asserted, not just expected, because the lines below index both entries.
    ASSERT_EQ(feed.size(), 2u);
    EXPECT_EQ(feed[0].emoji, "\U0001F963");
    EXPECT_EQ(feed[0].title, "Crunchy kibble  ×3");
    EXPECT_TRUE(feed[0].enabled);
    EXPECT_EQ(feed[0].action, MenuAction::feedFromMenu);
    // The row carries the food's id, not its title, for the action to work with.
    EXPECT_EQ(feed[0].represented, MenuValue(std::string("kibble")));
    EXPECT_EQ(feed[1].represented, MenuValue(std::string("fish")));
    // Only the stock at the end is compared, which leaves the fish's catalog title free to change.
    EXPECT_TRUE(feed[1].title.ends_with("  ×0"));
    EXPECT_FALSE(feed[1].enabled);
}

// The titles name what choosing the entry will do, not the present state: a paused pet is offered
// waking, a hidden one showing. The opposite pair, "Nap time (stop chasing)" and "Hide Alfie", is
// in the full list above.
TEST(MenuModel, PauseAndHideEntriesSayWhatTheyWillDo) {
    MenuFacts facts = alfie();
    facts.paused = true;
    facts.hidden = true;
    const auto rows = MenuModel::build(facts);
    EXPECT_EQ(row(rows, "Wake Alfie up")->action, MenuAction::togglePause);
    EXPECT_EQ(row(rows, "Show Alfie")->action, MenuAction::toggleHidden);
}

TEST(MenuModel, LetChaseAgainOnlyWhileParked) {
    MenuFacts facts = alfie();
    EXPECT_EQ(row(MenuModel::build(facts), "Let Alfie chase again"), nullptr);
    facts.parked = true;
    // Kept in a variable because `unpark` points into it, and the subtraction below needs both
    // pointers in the same vector.
    const auto rows = MenuModel::build(facts);
    const MenuRow* unpark = row(rows, "Let Alfie chase again");
    ASSERT_NE(unpark, nullptr);
    EXPECT_EQ(unpark->action, MenuAction::unpark);
    // The pointer difference is the row's index. The pause entry is at 7, so this one takes 8 and
    // moves Hide down to 9.
    EXPECT_EQ(unpark - rows.data(), 8); // right after the pause entry
}

// Two facts play a part: seasonalUnlocked decides whether the entry exists, christmasOn whether it
// is checked. The first look has christmasOn already true, which shows that it does not bring up
// the entry by itself.
TEST(MenuModel, ChristmasEntryOnlyOnceTheSeasonIsUnlocked) {
    MenuFacts facts = alfie();
    facts.christmasOn = true;
    EXPECT_EQ(row(MenuModel::build(facts), "Christmas decorations"), nullptr);
    facts.seasonalUnlocked = true;
    auto rows = MenuModel::build(facts);
    ASSERT_NE(row(rows, "Christmas decorations"), nullptr);
    EXPECT_TRUE(row(rows, "Christmas decorations")->checked);
    // Index 10 is where mischief stands in the plain menu; with this entry present, mischief moves
    // to 11.
    EXPECT_EQ(row(rows, "Christmas decorations") - rows.data(), 10); // before mischief
    facts.christmasOn = false;
    EXPECT_FALSE(row(MenuModel::build(facts), "Christmas decorations")->checked);
}

// The facts have "alfie" as the current pet, so the first row is checked and Bella's is not. The
// separator takes index 2, which puts the folder commands at 3 to 5.
TEST(MenuModel, PetsSubmenuChecksTheCurrentPetAndEndsWithTheFolderCommands) {
    const auto pets = row(MenuModel::build(alfie()), "Pets")->submenu;
    EXPECT_EQ(titles(pets), (std::vector<std::string>{"Alfie", "Bella", "—", "Open pets folder…",
                                                      "Add a pet from a file…", "Reload pets"}));
    EXPECT_TRUE(pets[0].checked);
    EXPECT_FALSE(pets[1].checked);
    EXPECT_EQ(pets[1].action, MenuAction::choosePet);
    // As with the foods, the row carries the pet's id and not the name shown.
    EXPECT_EQ(pets[1].represented, MenuValue(std::string("bella")));
    EXPECT_EQ(pets[3].action, MenuAction::openPetsFolder);
    EXPECT_EQ(pets[4].action, MenuAction::addPetFromFile);
    EXPECT_EQ(pets[5].action, MenuAction::reloadPets);
}

struct ChoiceCase {
    const char* name;
    double size;
    double speed;
    const char* checkedSize; // "" for none
    const char* checkedSpeed;
};

class MenuChoices : public testing::TestWithParam<ChoiceCase> {};

// Joins the titles of all checked rows. No checkmark gives "", and two at once would give
// something like "NormalChonk", which matches no case, so this also checks that at most one choice
// is marked.
std::string checkedTitle(const std::vector<MenuRow>& rows) {
    std::string result;
    for (const MenuRow& r : rows)
        if (r.checked)
            result += r.title;
    return result;
}

// Size and speed are continuous, so a choice counts as current when the value lies close to its
// factor. Normal size is 0.6: 0.6099 is 0.0099 away and gets the checkmark, 0.6101 is 0.0101 away
// and does not. Speed behaves alike around 1.0, with 0.9901 inside and 1.0101 outside. The cases
// leave a distance of exactly 0.01 open.
TEST_P(MenuChoices, CheckmarkWithinOneHundredth) {
    const auto& c = GetParam();
    MenuFacts facts = alfie();
    facts.size = c.size;
    facts.speed = c.speed;
    const auto rows = MenuModel::build(facts);
    EXPECT_EQ(checkedTitle(row(rows, "Size")->submenu), c.checkedSize);
    EXPECT_EQ(checkedTitle(row(rows, "Speed")->submenu), c.checkedSpeed);
}

// In betweenChoices, 0.62 is 0.02 from Normal and 0.5 is 0.15 below Lazy's 0.65, so neither
// submenu has a checkmark: the nearest choice is not marked in its place.
INSTANTIATE_TEST_SUITE_P(MenuModel, MenuChoices,
                         testing::Values(ChoiceCase{.name = "defaults",
                                                    .size = 0.6,
                                                    .speed = 1.0,
                                                    .checkedSize = "Normal",
                                                    .checkedSpeed = "Normal"},
                                         ChoiceCase{.name = "nearlyNormal",
                                                    .size = 0.605,
                                                    .speed = 1.6,
                                                    .checkedSize = "Normal",
                                                    .checkedSpeed = "Zoomies"},
                                         ChoiceCase{.name = "betweenChoices",
                                                    .size = 0.62,
                                                    .speed = 0.5,
                                                    .checkedSize = "",
                                                    .checkedSpeed = ""},
                                         ChoiceCase{.name = "justWithinAHundredth",
                                                    .size = 0.6099,
                                                    .speed = 0.9901,
                                                    .checkedSize = "Normal",
                                                    .checkedSpeed = "Normal"},
                                         ChoiceCase{.name = "justPastAHundredth",
                                                    .size = 0.6101,
                                                    .speed = 1.0101,
                                                    .checkedSize = "",
                                                    .checkedSpeed = ""},
                                         ChoiceCase{.name = "largest",
                                                    .size = 1.2,
                                                    .speed = 0.65,
                                                    .checkedSize = "Absolute unit",
                                                    .checkedSpeed = "Lazy"},
                                         ChoiceCase{.name = "smallest",
                                                    .size = 0.4,
                                                    .speed = 1.0,
                                                    .checkedSize = "Tiny",
                                                    .checkedSpeed = "Normal"}),
                         test::caseName);

// The factor travels in the row as a number, so choosing Chonk hands 0.85 to setSize and Lazy
// hands 0.65 to setSpeed.
TEST(MenuModel, SizeAndSpeedEntriesCarryTheirFactor) {
    const auto rows = MenuModel::build(alfie());
    const auto sizes = row(rows, "Size")->submenu;
    EXPECT_EQ(titles(sizes),
              (std::vector<std::string>{"Tiny", "Normal", "Chonk", "Absolute unit"}));
    EXPECT_EQ(sizes[2].represented, MenuValue(0.85));
    EXPECT_EQ(sizes[2].action, MenuAction::setSize);
    const auto speeds = row(rows, "Speed")->submenu;
    EXPECT_EQ(titles(speeds), (std::vector<std::string>{"Lazy", "Normal", "Zoomies"}));
    EXPECT_EQ(speeds[0].represented, MenuValue(0.65));
    EXPECT_EQ(speeds[0].action, MenuAction::setSpeed);
}

// The two facts get opposite values, so a mix-up between the two checkmarks would fail here.
TEST(MenuModel, SoundsAndLoginShowTheirState) {
    MenuFacts facts = alfie();
    facts.sound = false;
    facts.openAtLogin = true;
    const auto rows = MenuModel::build(facts);
    EXPECT_FALSE(row(rows, "Sounds")->checked);
    EXPECT_TRUE(row(rows, "Open at login")->checked);
}

// With followEverywhere left at its default there is no entry at all, rather than an unchecked
// one; once it is set to true the entry appears with its checkmark.
TEST(MenuModel, FollowingEverywhereIsOfferedOnlyWhereTheDesktopHasAHelper) {
    MenuFacts facts = alfie();
    EXPECT_EQ(row(MenuModel::build(facts), "Follow the pointer everywhere…"), nullptr);
    facts.followEverywhere = true;
    const auto rows = MenuModel::build(facts);
    const MenuRow* entry = row(rows, "Follow the pointer everywhere…");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->checked);
    EXPECT_EQ(entry->action, MenuAction::toggleFollowEverywhere);
}

// The sound setting stays on, so the missing checkmark comes from the missing device and not from
// the setting.
TEST(MenuModel, WithNoSoundDeviceSoundsIsOffAndSaysWhy) {
    MenuFacts facts = alfie();
    facts.sound = true;
    facts.soundDevice = false;
    const auto rows = MenuModel::build(facts);
    // row() compares whole titles, so the longer title below does not count as "Sounds".
    EXPECT_EQ(row(rows, "Sounds"), nullptr);
    const MenuRow* sounds = row(rows, "Sounds (no sound device)");
    ASSERT_NE(sounds, nullptr);
    EXPECT_FALSE(sounds->enabled);
    EXPECT_FALSE(sounds->checked);
}

} // namespace
} // namespace mewlark
