/*
 * Checks the rules by which a pet's needs, points, streak and messages change. A test usually
 * builds a state with today(), puts it into a model with modelWith(), which passes over the
 * effects of opening, then moves the fake clock, calls one action and compares the state. Tests
 * about opening itself store a state first and call open(), which catches up on the time away and
 * pays the daily bonus. All needs run up to 100 and high is good, so a low hunger means a hungry
 * pet.
 */
#include "CareFixture.h"
#include "care/Catalog.h"

namespace mewlark {
namespace {

using namespace test;

// A model's needs at 40 / 80 / 50, brought forward after `gap`.
struct CatchUpCase : test::NamedCase {
    seconds gap;
    bool sleeping;
    double hunger, happiness, energy;
};

class CatchUp : public CareFixture, public testing::WithParamInterface<CatchUpCase> {};

// Sets the time on only after the model holds its state, so the gap is exactly the row's.
TEST_P(CatchUp, MovesTheNeedsByTheHoursPassed) {
    const auto& c = GetParam();
    CareState state = today();
    state.hunger = 40;
    state.energy = 50;
    auto model = modelWith(state);
    clock.wall += c.gap;
    model->catchUp(c.sleeping);
    EXPECT_NEAR(model->state().hunger, c.hunger, 1e-9);
    EXPECT_NEAR(model->state().happiness, c.happiness, 1e-9);
    EXPECT_NEAR(model->state().energy, c.energy, 1e-9);
    EXPECT_EQ(model->state().lastUpdate, now());
}

// Turns hourly rates into one second's share. Hunger loses 5 an hour and happiness 3, asleep or
// not; energy loses 4 awake and gains 25 at rest.
const double perSecond = 1.0 / 3600;
// A gap of up to 180 seconds follows the sleeping flag; a longer one counts as rest even when the
// flag says awake. Three minutes are 0.05 hours, so hunger goes from 40 to 39.75. After ten hours
// hunger would be -10 but stops at 5, and energy would be 300 but stops at 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatchUp,
    testing::Values(CatchUpCase{"SecondAwake", 1s, false, 40 - 5 * perSecond, 80 - 3 * perSecond,
                                50 - 4 * perSecond},
                    CatchUpCase{"SecondAsleep", 1s, true, 40 - 5 * perSecond, 80 - 3 * perSecond,
                                50 + 25 * perSecond},
                    CatchUpCase{"ThreeMinutesIsStillAwake", 180s, false, 39.75, 79.85, 49.8},
                    CatchUpCase{"LongerGapCountsAsRest", 181s, false, 40 - 5 * 181 * perSecond,
                                80 - 3 * 181 * perSecond, 50 + 25 * 181 * perSecond},
                    CatchUpCase{"TenHoursAway", 10h, false, 5, 50, 100},
                    CatchUpCase{"TenHoursAsleep", 10h, true, 5, 50, 100}),
    caseName);

// The last update lies an hour ahead, so the first catch-up changes nothing, not even that time.
// After two more hours the clock is one hour past it, and only that hour counts: hunger goes from
// 80 to 75.
TEST_F(CareFixture, ClockMovedBackLeavesTheStateUntilRealTimePassesIt) {
    CareState state = today();
    state.lastUpdate = now() + 1h;
    auto model = modelWith(state);
    model->catchUp(false);
    EXPECT_EQ(model->state(), state);
    clock.wall += 2h;
    model->catchUp(true);
    EXPECT_DOUBLE_EQ(model->state().hunger, 75);
    EXPECT_DOUBLE_EQ(model->state().energy, 100);
}

// With no file the model starts from 30 points and adds the first day's 10. The test never calls
// save(): opening does it.
TEST_F(CareFixture, FirstStartGivesTheWelcomeBonusAndSavesIt) {
    auto model = open();
    EXPECT_EQ(model->state().points, 40);
    EXPECT_EQ(model->state().streak, 1);
    EXPECT_EQ(model->lastMessage(), "Welcome back! +10 paw points");
    EXPECT_EQ(stored(), model->state());
}

// Opening applies the ten hours: hunger 80 - 50 = 30, happiness 80 - 30 = 50, and energy 30 + 250,
// held at 100.
TEST_F(CareFixture, StartingAfterTenHoursAwayAppliesTheWholeGapAsRest) {
    CareState state = today();
    state.energy = 30;
    store(state);
    clock.wall += 10h;
    auto model = open();
    EXPECT_DOUBLE_EQ(model->state().hunger, 30);
    EXPECT_DOUBLE_EQ(model->state().happiness, 50);
    EXPECT_DOUBLE_EQ(model->state().energy, 100);
}

struct BonusCase : test::NamedCase {
    // A POSIX time zone string, in which the sign is reversed: "JST-9" is nine hours ahead of UTC.
    const char* zone;
    WallTime now;
    const char* lastBonusDay;
    // The streak before opening; the next field is the one expected after it.
    std::int64_t streak;
    std::int64_t streakAfter;
    std::int64_t bonus;
    const char* message;
};

class DailyBonus : public CareFixture, public testing::WithParamInterface<BonusCase> {};

// The bonus is 10 on the first day and 2 more for each further day of the streak, up to 30: day 10
// pays 10 + 9 * 2 = 28, day 11 and later 30. The streak grows only if the last bonus was on the
// calendar day before; an older or empty day starts it again at 1, and the same day pays nothing.
TEST_P(DailyBonus, GrowsWithTheStreakOfLocalCalendarDays) {
    const auto& c = GetParam();
    // Replaces the fixture's UTC for this test. It has to come before the state is made and the
    // model opened, since both the day stamps and "yesterday" depend on it.
    ScopedTimeZone zone(c.zone);
    clock.wall = c.now;
    CareState state = CareState::createdAt(now());
    state.lastBonusDay = c.lastBonusDay;
    state.streak = c.streak;
    store(state);
    auto model = open();
    EXPECT_EQ(model->state().streak, c.streakAfter);
    EXPECT_EQ(model->state().points, 30 + c.bonus);
    EXPECT_EQ(model->lastMessage(), c.message);
    EXPECT_EQ(stored()->lastBonusDay, LocalCalendar::dayStamp(c.now));
}

const WallTime dec6 = utc(2025y / December / 6, 10h);
// Eastern time with daylight saving from the second Sunday in March to the first in November.
const char* const newYork = "EST5EDT,M3.2.0,M11.1.0";
// "LocalDayAheadOfUtc" is 20:00 UTC on the 6th, already 05:00 on the 7th in its zone, so a bonus
// on the 6th was yesterday's and the streak goes on.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyBonus,
    testing::Values(
        BonusCase{"FirstDay", "UTC0", dec6, "", 0, 1, 10, "Welcome back! +10 paw points"},
        BonusCase{"SecondDay", "UTC0", dec6, "2025-12-05", 1, 2, 12,
                  "Day 2 streak! +12 paw points"},
        BonusCase{"TenthDay", "UTC0", dec6, "2025-12-05", 9, 10, 28,
                  "Day 10 streak! +28 paw points"},
        BonusCase{"EleventhDay", "UTC0", dec6, "2025-12-05", 10, 11, 30,
                  "Day 11 streak! +30 paw points"},
        BonusCase{"LongStreak", "UTC0", dec6, "2025-12-05", 40, 41, 30,
                  "Day 41 streak! +30 paw points"},
        BonusCase{"MissedDay", "UTC0", dec6, "2025-12-04", 6, 1, 10,
                  "Welcome back! +10 paw points"},
        BonusCase{"SameDay", "UTC0", dec6, "2025-12-06", 3, 3, 0, ""},
        BonusCase{"AcrossAMonth", "UTC0", utc(2025y / December / 1, 8h), "2025-11-30", 2, 3, 14,
                  "Day 3 streak! +14 paw points"},
        BonusCase{"AcrossAYear", "UTC0", utc(2026y / January / 1, 10min), "2025-12-31", 2, 3, 14,
                  "Day 3 streak! +14 paw points"},
        BonusCase{"LocalDayAheadOfUtc", "JST-9", utc(2025y / December / 6, 20h), "2025-12-06", 1, 2,
                  12, "Day 2 streak! +12 paw points"},
        // 00:30 on the day after spring-forward: 24 hours earlier was two calendar days back.
        BonusCase{"AfterSpringForward", newYork, utc(2025y / March / 10, 4h + 30min), "2025-03-09",
                  3, 4, 16, "Day 4 streak! +16 paw points"},
        BonusCase{"AfterFallBack", newYork, utc(2025y / November / 3, 5h + 30min), "2025-11-02", 3,
                  4, 16, "Day 4 streak! +16 paw points"}),
    caseName);

// The stored state has used all 150 of its day's small earnings. The next day's opening still pays
// the full 10 of a streak of one.
TEST_F(CareFixture, TheBonusIsPaidOnANewDayEvenWithTheDailyCapUsed) {
    CareState state = today();
    state.earnDay = state.lastBonusDay;
    state.earnedToday = 150;
    store(state);
    clock.wall += 24h;
    EXPECT_EQ(open()->state().points, 30 + 10);
}

// A small earning of `amount` with the hour's and the day's counters as given.
struct EarningCase : test::NamedCase {
    const char* passiveHour;
    std::int64_t earnedThisHour;
    const char* earnDay;
    std::int64_t earnedToday;
    std::int64_t amount;
    std::int64_t granted;
};

// The grant is the smallest of the amount, what is left of 10 for the hour and what is left of 150
// for the day. A counter only holds for the hour or day stamped beside it; under another stamp it
// counts as 0.
class SmallEarnings : public CareFixture, public testing::WithParamInterface<EarningCase> {};

TEST_P(SmallEarnings, AreCappedPerClockHourAndPerDay) {
    const auto& c = GetParam();
    // A minute before the hour ends, yet the earning is still booked under hour 10.
    clock.wall = utc(2025y / December / 6, 10h + 59min);
    CareState state = today();
    state.happiness = 50;
    state.passiveHour = c.passiveHour;
    state.passiveEarnedThisHour = c.earnedThisHour;
    state.earnDay = c.earnDay;
    state.earnedToday = c.earnedToday;
    auto model = modelWith(state);
    EXPECT_EQ(model->earnFromPlay(c.amount), c.granted);
    EXPECT_EQ(model->state().points, 30 + c.granted);
    EXPECT_EQ(model->state().totalEarned, c.granted);
    EXPECT_EQ(model->state().passiveHour, "2025-12-06-10");
    EXPECT_EQ(model->state().earnDay, "2025-12-06");
    // Playing adds 1.5 happiness even where the caps leave no points to grant.
    EXPECT_DOUBLE_EQ(model->state().happiness, 51.5);
}

// "HourNearlyFull" has 10 - 9 = 1 left and "DayNearlyFull" 150 - 149 = 1, so each grants 1 of the
// 2 asked for. In "HourFullLastHour" the full counter belongs to hour 09, so both points are
// granted.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmallEarnings,
    testing::Values(EarningCase{"Fresh", "", 0, "", 0, 2, 2},
                    EarningCase{"HourNearlyFull", "2025-12-06-10", 9, "2025-12-06", 9, 2, 1},
                    EarningCase{"HourFull", "2025-12-06-10", 10, "2025-12-06", 10, 1, 0},
                    EarningCase{"HourFullLastHour", "2025-12-06-09", 10, "2025-12-06", 10, 2, 2},
                    EarningCase{"DayNearlyFull", "2025-12-06-10", 0, "2025-12-06", 149, 2, 1},
                    EarningCase{"DayFull", "2025-12-06-10", 0, "2025-12-06", 150, 1, 0},
                    EarningCase{"DayFullYesterday", "2025-12-05-10", 10, "2025-12-05", 150, 2, 2}),
    caseName);

// Twelve clean-ups at a point each earn only 10, but all twelve add their 1.5 happiness: 80 + 18 =
// 98.
TEST_F(CareFixture, TheHourlyCapOpensAgainInTheNextClockHour) {
    clock.wall = utc(2025y / December / 6, 10h + 30min);
    auto model = modelWith(today());
    std::int64_t earned = 0;
    for (int i = 0; i < 12; ++i)
        earned += model->cleanedUp();
    EXPECT_EQ(earned, 10);
    EXPECT_DOUBLE_EQ(model->state().happiness, 98);
    // Exactly 11:00. The cap follows the clock's hours, so it opens after 30 minutes and not after
    // a full hour.
    clock.wall += 30min;
    EXPECT_EQ(model->cleanedUp(), 1);
}

struct PettingCase : test::NamedCase {
    std::optional<seconds> sinceLastPetPoint; // none: never petted for a point
    std::int64_t credited;
    double happiness;
};

class Petting : public CareFixture, public testing::WithParamInterface<PettingCase> {};

// Petting always adds 3 happiness, and a credited one 1.5 more, as for other small earnings: 50
// becomes 53 or 54.5. The wait must be longer than 30 seconds; exactly 30 is not enough.
TEST_P(Petting, EarnsAPointAtMostEveryThirtySeconds) {
    const auto& c = GetParam();
    CareState state = today();
    state.happiness = 50;
    if (c.sinceLastPetPoint)
        state.lastPetPoint = now() - *c.sinceLastPetPoint;
    auto model = modelWith(state);
    EXPECT_EQ(model->petted(), c.credited);
    EXPECT_EQ(model->state().points, 30 + c.credited);
    EXPECT_DOUBLE_EQ(model->state().happiness, c.happiness);
}

INSTANTIATE_TEST_SUITE_P(Cases, Petting,
                         testing::Values(PettingCase{"NeverBefore", std::nullopt, 1, 54.5},
                                         PettingCase{"ThirtyOneSeconds", 31s, 1, 54.5},
                                         PettingCase{"ThirtySeconds", 30s, 0, 53},
                                         PettingCase{"FiveSeconds", 5s, 0, 53}),
                         caseName);

// The wait runs from the last petting that was paid. The third comes 35 seconds after the first
// and is paid, though only 15 after the unpaid one.
TEST_F(CareFixture, UnpaidPettingDoesNotPushTheNextPointBack) {
    auto model = modelWith(today());
    EXPECT_EQ(model->petted(), 1);
    clock.wall += 20s;
    EXPECT_EQ(model->petted(), 0);
    clock.wall += 15s;
    EXPECT_EQ(model->petted(), 1);
}

// A game pays half its score, rounded down, so 7 pays 3 and 20 pays 10; from the fourth game of a
// day that is halved again, to 5. The 28 points within one hour show that the hourly cap of small
// earnings does not apply to games.
TEST_F(CareFixture, TheFourthGameOfADayPaysHalf) {
    auto model = modelWith(today());
    std::vector<std::int64_t> earned;
    for (std::int64_t score : {7, 20, 20, 20}) {
        model->finishGame(score);
        earned.push_back(model->lastGameEarned);
    }
    EXPECT_EQ(earned, (std::vector<std::int64_t>{3, 10, 10, 5}));
    EXPECT_EQ(model->lastMessage(), "Score 20: +5 paw points. New best score!");
    EXPECT_EQ(model->state().gamesToday, 4);
    EXPECT_EQ(model->state().gamesPlayed, 4);
    EXPECT_EQ(stored(), model->state());
}

// The count of 5 belongs to an earlier day, so this game is the first of today and is paid in
// full.
TEST_F(CareFixture, GamesOfAnEarlierDayDoNotHalveTodaysPay) {
    CareState state = today();
    state.earnDay = "2025-12-05";
    state.gamesToday = 5;
    auto model = modelWith(state);
    model->finishGame(20);
    EXPECT_EQ(model->lastGameEarned, 10);
    EXPECT_EQ(model->state().gamesToday, 1);
}

// Hunger stops at 5, the same floor as in a catch-up, and happiness at 100. A score of 0 moves the
// needs all the same but pays nothing.
TEST_F(CareFixture, AGameMovesTheNeedsWithinTheirBounds) {
    CareState state = today();
    state.hunger = 8;
    state.happiness = 90;
    state.energy = 40;
    auto model = modelWith(state);
    model->finishGame(0);
    EXPECT_DOUBLE_EQ(model->state().hunger, 5);
    EXPECT_DOUBLE_EQ(model->state().happiness, 100);
    EXPECT_DOUBLE_EQ(model->state().energy, 15);
    EXPECT_EQ(model->state().points, 30);
}

struct GameMessageCase : test::NamedCase {
    std::int64_t bestScore;
    const char* earnDay;
    std::int64_t earnedToday;
    std::int64_t score;
    const char* message;
};

class GameMessage : public CareFixture, public testing::WithParamInterface<GameMessageCase> {};

// A score above 0 that reaches or beats the best is announced as a new best. With 148 of the day's
// 150 earned, a score of 30 pays only the 2 that are left. Once all 150 are earned, another
// message replaces both the pay and the best score. A score of 1 pays 0 because of rounding, not
// the cap, so it keeps the usual message.
TEST_P(GameMessage, ReportsPayAndBestScore) {
    const auto& c = GetParam();
    CareState state = today();
    state.bestScore = c.bestScore;
    state.earnDay = c.earnDay;
    state.earnedToday = c.earnedToday;
    auto model = modelWith(state);
    model->finishGame(c.score);
    EXPECT_EQ(model->lastMessage(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameMessage,
    testing::Values(
        GameMessageCase{"ZeroIsNeverABest", 0, "", 0, 0, "Score 0: +0 paw points."},
        GameMessageCase{"EqualToBest", 10, "", 0, 10, "Score 10: +5 paw points. New best score!"},
        GameMessageCase{"BelowBest", 10, "", 0, 9, "Score 9: +4 paw points."},
        GameMessageCase{"AboveBest", 10, "", 0, 31, "Score 31: +15 paw points. New best score!"},
        GameMessageCase{"CapNearlyUsed", 0, "2025-12-06", 148, 30,
                        "Score 30: +2 paw points. New best score!"},
        GameMessageCase{"CapUsed", 0, "2025-12-06", 150, 30,
                        "Score 30. Today's paw points are all earned; come back tomorrow."},
        GameMessageCase{"CapUsedYesterday", 0, "2025-12-05", 150, 30,
                        "Score 30: +15 paw points. New best score!"},
        GameMessageCase{"NothingToPayBelowTheCap", 5, "2025-12-06", 20, 1,
                        "Score 1: +0 paw points."}),
    caseName);

TEST_F(CareFixture, EarnedTodayShownIgnoresAnEarlierDaysCount) {
    CareState state = today();
    state.earnDay = "2025-12-05";
    state.earnedToday = 150;
    EXPECT_EQ(modelWith(state)->earnedTodayShown(), 0);
    state.earnDay = "2025-12-06";
    EXPECT_EQ(modelWith(state)->earnedTodayShown(), 150);
}

struct MoodCase {
    double hunger, happiness, energy;
    const char* they;
    const char* line;
};

// The needs are asked in a fixed order: hungry below 30, sleepy below 20, bored below 30. The
// first row is low in all three and reports hunger. With none pressing, the pet is happy only if
// hunger is above 60 and happiness above 80. The pronoun chooses "her", "them" or, for anything
// else, "him".
TEST_F(CareFixture, MoodLineNamesTheMostPressingNeed) {
    const MoodCase cases[] = {
        {29, 10, 10, "she", "Tabby is hungry. Time for a snack?"},
        {30, 10, 19, "they", "Tabby are sleepy. Let them nap."},
        {30, 10, 19, "she", "Tabby is sleepy. Let her nap."},
        {30, 10, 19, "he", "Tabby is sleepy. Let him nap."},
        {30, 10, 19, "xe", "Tabby is sleepy. Let him nap."},
        {90, 29, 20, "he", "Tabby is a bit bored. Play together?"},
        {61, 81, 20, "he", "Tabby is one happy little critter."},
        {60, 81, 20, "he", "Tabby is doing fine."},
        {61, 80, 20, "he", "Tabby is doing fine."},
    };
    for (const auto& c : cases) {
        CareState state = today();
        state.hunger = c.hunger;
        state.happiness = c.happiness;
        state.energy = c.energy;
        // The caller passes the verb along with the pronoun; moodLine() gets both.
        const std::string isAre = std::string(c.they) == "they" ? "are" : "is";
        EXPECT_EQ(modelWith(state)->moodLine("Tabby", c.they, isAre), c.line);
    }
}

TEST_F(CareFixture, NeedThresholdsAreStrict) {
    CareState state = today();
    state.hunger = 29.9;
    state.happiness = 29.9;
    state.energy = 19.9;
    auto model = modelWith(state);
    EXPECT_TRUE(model->isHungry() && model->isSad() && model->isTired());
    // Exactly on the limits, where no need is reported any more.
    state.hunger = state.happiness = 30;
    state.energy = 20;
    model->setState(state);
    EXPECT_FALSE(model->isHungry() || model->isSad() || model->isTired());
}

TEST_F(CareFixture, FestiveSeasonAddsItsFoodsAfterTheEverydayOnes) {
    auto model = open();
    EXPECT_EQ(model->foods().size(), 5u);
    model->setFestive(true);
    ASSERT_EQ(model->foods().size(), 6u);
    EXPECT_EQ(model->foods().back().id, "turkey");
}

// A purchase is heard as two changes, first the state and then the message; a catch-up over no
// time is not heard at all.
TEST_F(CareFixture, ObserversHearEveryChange) {
    auto model = modelWith(today());
    std::vector<CareChange> heard;
    // Subscribed after modelWith(), so setting up the model is not heard. The subscription has to
    // be kept, because dropping it ends the listening.
    const CareSubscription listening =
        model->subscribe([&](CareChange change) { heard.push_back(change); });
    model->catchUp(false); // no time has passed: nothing changes
    model->buy(*Catalog::food("kibble"));
    model->setFestive(true);
    EXPECT_EQ(heard, (std::vector<CareChange>{CareChange::state, CareChange::lastMessage,
                                              CareChange::festive}));
}

} // namespace
} // namespace mewlark
