/*
 * Checks the Christmas season first as a plain calendar question and then on a launched pet, where
 * hat, snow, festive care and tree must switch together. The season needs the seasonal extra; with
 * it, the stored choice decides, and the calendar does so while no choice has been made. Changing
 * the clock, a setting or the extras has no effect until the season is applied, which happens
 * through apply itself, a tick, the menu action or a change of pet.
 */
#include "CaseName.h"
#include "DirectorRig.h"
#include "ScopedTimeZone.h"
#include "UtcTime.h"
#include "care/CareFile.h"
#include "director/ChristmasSeason.h"
#include "platform/DebugLog.h"

#include <fstream>

namespace mewlark {
namespace {

using namespace test;

// Each moment is given in UTC; the season must follow the local calendar, which differs there.
struct SeasonCase {
    const char* name;
    const char* zone;
    WallTime moment;
    bool inSeason;
};

class ChristmasSeasonBounds : public testing::TestWithParam<SeasonCase> {};

TEST_P(ChristmasSeasonBounds, FollowTheLocalCalendar) {
    // Has to come before the call, because the answer depends on the local zone. 23:00 UTC on 30
    // November is already midnight of 1 December in Berlin, while New York gets there six hours
    // later, at 05:00 UTC.
    ScopedTimeZone zone(GetParam().zone);
    EXPECT_EQ(inChristmasSeason(GetParam().moment), GetParam().inSeason);
}

// Berlin is an hour ahead of UTC in winter, New York five hours behind.
INSTANTIATE_TEST_SUITE_P(, ChristmasSeasonBounds,
                         testing::Values(SeasonCase{.name = "berlinLastMinuteOfNovember",
                                                    .zone = "Europe/Berlin",
                                                    .moment = utc(2026, 11, 30, 22, 59),
                                                    .inSeason = false},
                                         SeasonCase{.name = "berlinFirstOfDecember",
                                                    .zone = "Europe/Berlin",
                                                    .moment = utc(2026, 11, 30, 23, 0),
                                                    .inSeason = true},
                                         SeasonCase{.name = "berlinSixthOfJanuary",
                                                    .zone = "Europe/Berlin",
                                                    .moment = utc(2027, 1, 6, 22, 59),
                                                    .inSeason = true},
                                         SeasonCase{.name = "berlinSeventhOfJanuary",
                                                    .zone = "Europe/Berlin",
                                                    .moment = utc(2027, 1, 6, 23, 0),
                                                    .inSeason = false},
                                         SeasonCase{.name = "newYorkLastMinuteOfNovember",
                                                    .zone = "America/New_York",
                                                    .moment = utc(2026, 12, 1, 4, 59),
                                                    .inSeason = false},
                                         SeasonCase{.name = "newYorkFirstOfDecember",
                                                    .zone = "America/New_York",
                                                    .moment = utc(2026, 12, 1, 5, 0),
                                                    .inSeason = true},
                                         SeasonCase{.name = "newYorkSixthOfJanuary",
                                                    .zone = "America/New_York",
                                                    .moment = utc(2027, 1, 7, 4, 59),
                                                    .inSeason = true},
                                         SeasonCase{.name = "newYorkSeventhOfJanuary",
                                                    .zone = "America/New_York",
                                                    .moment = utc(2027, 1, 7, 5, 0),
                                                    .inSeason = false},
                                         SeasonCase{.name = "midsummer",
                                                    .zone = "Europe/Berlin",
                                                    .moment = utc(2026, 7, 1, 12, 0),
                                                    .inSeason = false}),
                         caseName);

// A launched pet on the usual 1440 x 900 screen, whose visible frame starts 25 points up.
class ChristmasDecorations : public DirectorRig {
  protected:
    void SetUp() override {
        launch();
        // launch() has set up a 1600 x 1000 screen; it is replaced here, and the tree's expected
        // place counts on the new one.
        fakes.desktop.screenList = FakeDesktop{}.screenList;
        // Outside the season, so decorations seen in a test come from that test's own steps.
        at(utc(2026, 7, 15, 12, 0));
    }
    void TearDown() override { setDebugLogEnabled(false); }

    void at(WallTime moment) { fakes.clock.wall = moment; }
    // Applies the season with the debug log on and returns what it wrote.
    std::string applyLogged() {
        setDebugLogEnabled(true);
        // The log is on only around apply, so the text holds what that one call wrote and an empty
        // string means that it reported no change.
        testing::internal::CaptureStdout();
        delegate.christmas().apply();
        setDebugLogEnabled(false);
        return testing::internal::GetCapturedStdout();
    }
    std::vector<PropKind> kinds() {
        std::vector<PropKind> list;
        // Keeps the order of the props, which the test about the messes compares as well.
        for (const Prop& prop : delegate.props().props())
            list.push_back(prop.kind);
        return list;
    }
    // Everything the season switches, on or off together.
    void expectDecorations(bool on) {
        EXPECT_EQ(delegate.christmas().on(), on);
        EXPECT_EQ(cat().look().hat, on);
        EXPECT_EQ(props().snow(), on);
        EXPECT_EQ(delegate.care().festive(), on);
        // The tree is known both to the season and to the prop list. Checking both catches a tree
        // left standing after the season has let go of it, and the exact count catches a second
        // one.
        EXPECT_EQ(delegate.christmas().tree().has_value(), on);
        EXPECT_EQ(std::ranges::count(kinds(), PropKind::tree()), on ? 1 : 0);
    }
};

TEST_F(ChristmasDecorations, NoSeasonWithoutTheExtra) {
    // The calendar says yes here, so only the missing extra keeps the season away.
    at(utc(2026, 12, 24, 12, 0));
    delegate.christmas().apply();
    expectDecorations(false);
    // Without the extra the choice has no effect yet, but it is kept, so unlocking alone is enough
    // further down.
    delegate.settings().setChristmas(true);
    delegate.christmas().apply();
    expectDecorations(false);

    unlock("seasonal");
    EXPECT_EQ(applyLogged(), "[mewlark] christmas: true\n") << "the stored choice takes effect";
    expectDecorations(true);
}

TEST_F(ChristmasDecorations, CalendarBringsTheSeasonAndTakesItAway) {
    unlock("seasonal");
    at(utc(2026, 11, 30, 12, 0));
    // Nothing was on and nothing comes on, so not even a line saying false is written.
    EXPECT_EQ(applyLogged(), "");
    expectDecorations(false);

    at(utc(2026, 12, 1, 12, 0));
    EXPECT_EQ(applyLogged(), "[mewlark] christmas: true\n");
    expectDecorations(true);
    // The season came through apply and not through the menu, so the menu is opened before its
    // tick mark is read.
    fakes.statusItem.open();
    EXPECT_TRUE(fakes.statusItem.find("Christmas decorations")->checked) << "on opening";
    // The dinner is listed even with none in stock, hence the count of 0 in its title.
    EXPECT_NE(fakes.statusItem.find("Christmas dinner  ×0"), nullptr);
    EXPECT_EQ(applyLogged(), "") << "nothing more while it stays on";

    at(utc(2027, 1, 7, 12, 0));
    EXPECT_EQ(applyLogged(), "[mewlark] christmas: false\n");
    expectDecorations(false);
}

TEST_F(ChristmasDecorations, TreeStandsNearTheBottomRightOfTheMainScreensVisibleFrame) {
    unlock("seasonal");
    at(utc(2026, 12, 10, 12, 0));
    delegate.christmas().apply();
    ASSERT_TRUE(delegate.christmas().tree());
    // 130 in from the right edge, 1440 - 130 = 1310, and 30 above the bottom of the visible frame,
    // 25 + 30 = 55.
    EXPECT_EQ(delegate.christmas().tree()->pos, (Point{1310, 55}));
}

TEST_F(ChristmasDecorations, CareStepAppliesTheSeason) {
    unlock("seasonal");
    at(utc(2026, 12, 10, 12, 0));
    // No direct call to apply: ticking has to get there by itself. 70 frames of 1/60 s are about
    // 1.17 s, so the season must come on within that time, and the loop ends as soon as it does.
    for (int frame = 0; frame < 70 && !delegate.christmas().on(); ++frame) {
        fakes.clock.advance(1.0 / 60);
        delegate.tick();
    }
    expectDecorations(true);
}

TEST_F(ChristmasDecorations, ToggleOverridesTheCalendarInEveryLaterSeason) {
    unlock("seasonal");
    // The action both stores the choice and applies it, so the decorations are expected without a
    // call to apply.
    delegate.perform(MenuAction::toggleChristmas); // in July
    EXPECT_EQ(delegate.settings().christmas(), true);
    expectDecorations(true);
    // The menu is not opened again here, so the action itself has to bring it up to date. The
    // assertion also guards the pointer used on the next line.
    ASSERT_NE(fakes.statusItem.find("Christmas decorations"), nullptr);
    EXPECT_TRUE(fakes.statusItem.find("Christmas decorations")->checked);
    const auto foods = delegate.care().foods();
    // The season also adds a dish to the foods on offer, which expectDecorations does not look at.
    EXPECT_TRUE(std::ranges::any_of(foods, [](const Food& food) { return food.id == "turkey"; }));

    // All three dates lie outside the season, 7 January being the first day after it, so only the
    // stored choice can keep the decorations up.
    for (WallTime later :
         {utc(2026, 9, 1, 12, 0), utc(2027, 1, 7, 12, 0), utc(2027, 3, 1, 12, 0)}) {
        at(later);
        delegate.christmas().apply();
        expectDecorations(true);
    }

    delegate.perform(MenuAction::toggleChristmas);
    EXPECT_EQ(delegate.settings().christmas(), false);
    expectDecorations(false);
    EXPECT_FALSE(fakes.statusItem.find("Christmas decorations")->checked);
    // Well inside the next season: a stored no must hold against the calendar just as the yes did.
    at(utc(2027, 12, 24, 12, 0));
    delegate.christmas().apply();
    expectDecorations(false);
}

TEST_F(ChristmasDecorations, TurningOffTakesTheTreeAndUnopenedPresentsAndLeavesTheMesses) {
    unlock("seasonal");
    delegate.settings().setChristmas(true);
    delegate.christmas().apply();
    // Two presents with other props between them, so taking away only the first one found would
    // show, and so would a change in the order of the rest.
    props().add(PropKind::present(), {1235, 49});
    props().add(PropKind::bauble(true), {1300, 75});
    props().add(PropKind::paperBits(true), {1235, 49});
    props().add(PropKind::present(), {1235, 49});
    props().add(PropKind::poop(), {500, 300});

    delegate.settings().setChristmas(false);
    EXPECT_EQ(applyLogged(), "[mewlark] christmas: false\n");
    expectDecorations(false);
    // The bauble and the paper bits stay although they came with the season, since they are messes
    // like any other.
    EXPECT_EQ(kinds(), (std::vector<PropKind>{PropKind::bauble(true), PropKind::paperBits(true),
                                              PropKind::poop()}));
}

TEST_F(ChristmasDecorations, LostTreeIsPutBack) {
    unlock("seasonal");
    delegate.settings().setChristmas(true);
    delegate.christmas().apply();
    // Removes the prop without telling the season, so apply has to notice that its tree is gone
    // even though the decorations should simply stay on.
    props().remove(delegate.christmas().tree()->id);
    // Putting the tree back is reported like a fresh start, with no line saying false before it.
    EXPECT_EQ(applyLogged(), "[mewlark] christmas: true\n");
    expectDecorations(true);
}

// A second pet, Rex, whose own care file may or may not hold the extra.
class ChristmasPetSwitch : public ChristmasDecorations {
  protected:
    void SetUp() override {
        // Written before the launch in the base SetUp, so the second pack is already there when
        // the controller starts.
        writePack(fakes.builtIn / "rex", R"({"name": "Rex", "species": "dog"})", requiredPoses());
        ChristmasDecorations::SetUp();
        unlock("seasonal");
        delegate.settings().setChristmas(true);
        delegate.christmas().apply();
    }
    void rexHasTheExtra() {
        // Call this before choosePet. The unnamed stream closes at the end of the statement, so
        // the file is complete by the time the switch needs it.
        std::ofstream(*CareFile::path(fakes.user.path(), "rex")) << R"({"unlocked": ["seasonal"]})";
    }
};

TEST_F(ChristmasPetSwitch, NewPetKeepsTheFestiveSeasonAndTheSameTree) {
    rexHasTheExtra();
    // A tree taken down and put up again during the switch would pass expectDecorations; only the
    // id shows that it never left.
    const PropID tree = delegate.christmas().tree()->id;
    delegate.choosePet(std::string("rex"));
    ASSERT_EQ(delegate.roster().current()->id, "rex");
    expectDecorations(true);
    EXPECT_EQ(delegate.christmas().tree()->id, tree);
}

TEST_F(ChristmasPetSwitch, NewPetWithoutTheExtraEndsTheSeason) {
    // The stored choice still says yes, so the season ends only because Rex's care lacks the
    // extra.
    delegate.choosePet(std::string("rex"));
    ASSERT_EQ(delegate.roster().current()->id, "rex");
    expectDecorations(false);
}

} // namespace
} // namespace mewlark
