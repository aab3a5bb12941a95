/*
 * Pins down the numbers behind pet care: how needs drift with time, what the daily bonus, play,
 * petting and games pay, and which messages and mood lines result. The tests prepare a CareState,
 * often from today(), move the fake clock by hand, call the model and read its state back.
 * modelWith() sets an exact state after the constructor has done its own catch-up and bonus,
 * whereas store() followed by open() tests what the constructor makes of a saved file. A fresh
 * state has 30 points, hunger 80 and happiness 80, and many expected figures count from there.
 */
#include "CareFixture.h"
#include "care/Catalog.h"

namespace mewlark {
namespace {

using namespace test;

// A model's needs at 40 / 80 / 50, brought forward after `gap`.
struct CatchUpCase {
    const char* name;
    seconds gap;
    // What the caller tells catchUp(). It decides between tiring and resting only for gaps of up
    // to three minutes; a longer gap counts as rest either way.
    bool sleeping;
    // The needs expected after the gap. High values are good: a hunger of 5 is a starving pet, not
    // a full one.
    double hunger, happiness, energy;
};

// Joins the care fixture to a table row. Each row runs with a fixture of its own, so moving the
// clock or writing a file in one case does not reach the next.
class CatchUp : public CareFixture, public testing::WithParamInterface<CatchUpCase> {};

TEST_P(CatchUp, MovesTheNeedsByTheHoursPassed) {
    const auto& c = GetParam();
    // Happiness is left at the fresh state's 80, which is the middle figure of the 40 / 80 / 50
    // start.
    CareState state = today();
    state.hunger = 40;
    state.energy = 50;
    auto model = modelWith(state);
    clock.wall += c.gap;
    model->catchUp(c.sleeping);
    // Compared with a tolerance, because fractions of an hour such as 5/3600 have no exact binary
    // form.
    EXPECT_NEAR(model->state().hunger, c.hunger, 1e-9);
    EXPECT_NEAR(model->state().happiness, c.happiness, 1e-9);
    EXPECT_NEAR(model->state().energy, c.energy, 1e-9);
    // The update time has to move along with the needs, or the next catch-up would charge the same
    // gap again.
    EXPECT_EQ(model->state().lastUpdate, now());
}

// One second as a fraction of an hour, since the rates in the table are per hour: hunger falls by
// 5, happiness by 3, and energy falls by 4 awake or rises by 25 at rest.
const double perSecond = 1.0 / 3600;
// 180 seconds is 0.05 hours, so an awake pet goes to 40 - 0.25 = 39.75, 80 - 0.15 = 79.85 and 50 -
// 0.2 = 49.8. One second more turns the whole gap into rest, not just the part beyond three
// minutes: energy gains 25 * 181 / 3600. After ten hours hunger would be 40 - 50 = -10 but stops
// at its floor of 5, and energy would be 300 but stops at 100. Both ten-hour rows agree because
// the sleeping flag no longer matters.
INSTANTIATE_TEST_SUITE_P(Cases, CatchUp,
                         testing::Values(CatchUpCase{.name = "SecondAwake",
                                                     .gap = 1s,
                                                     .sleeping = false,
                                                     .hunger = 40 - 5 * perSecond,
                                                     .happiness = 80 - 3 * perSecond,
                                                     .energy = 50 - 4 * perSecond},
                                         CatchUpCase{.name = "SecondAsleep",
                                                     .gap = 1s,
                                                     .sleeping = true,
                                                     .hunger = 40 - 5 * perSecond,
                                                     .happiness = 80 - 3 * perSecond,
                                                     .energy = 50 + 25 * perSecond},
                                         CatchUpCase{.name = "ThreeMinutesIsStillAwake",
                                                     .gap = 180s,
                                                     .sleeping = false,
                                                     .hunger = 39.75,
                                                     .happiness = 79.85,
                                                     .energy = 49.8},
                                         CatchUpCase{.name = "LongerGapCountsAsRest",
                                                     .gap = 181s,
                                                     .sleeping = false,
                                                     .hunger = 40 - 5 * 181 * perSecond,
                                                     .happiness = 80 - 3 * 181 * perSecond,
                                                     .energy = 50 + 25 * 181 * perSecond},
                                         CatchUpCase{.name = "TenHoursAway",
                                                     .gap = 10h,
                                                     .sleeping = false,
                                                     .hunger = 5,
                                                     .happiness = 50,
                                                     .energy = 100},
                                         CatchUpCase{.name = "TenHoursAsleep",
                                                     .gap = 10h,
                                                     .sleeping = true,
                                                     .hunger = 5,
                                                     .happiness = 50,
                                                     .energy = 100}),
                         caseName);

TEST_F(CareFixture, ClockMovedBackLeavesTheStateUntilRealTimePassesIt) {
    CareState state = today();
    // A last update in the future is what a clock set back by an hour leaves behind.
    state.lastUpdate = now() + 1h;
    auto model = modelWith(state);
    model->catchUp(false);
    // The whole state must match, lastUpdate included. Pulling it back to the present would make
    // the repeated hour count twice.
    EXPECT_EQ(model->state(), state);
    // Two hours on from the start is only one hour past the stored update, so hunger loses 5 from
    // 80, not 10.
    clock.wall += 2h;
    model->catchUp(true);
    EXPECT_DOUBLE_EQ(model->state().hunger, 75);
    EXPECT_DOUBLE_EQ(model->state().energy, 100);
}

TEST_F(CareFixture, FirstStartGivesTheWelcomeBonusAndSavesIt) {
    auto model = open();
    EXPECT_EQ(model->state().points, 40);
    EXPECT_EQ(model->state().streak, 1);
    EXPECT_EQ(model->lastMessage(), "Welcome back! +10 paw points");
    // Nothing here calls save(), so the file can only match if the constructor wrote the bonus
    // itself.
    EXPECT_EQ(stored(), model->state());
}

// The gap is applied while the model is being built, with nobody to say whether the pet slept. Ten
// hours is beyond the three-minute limit, so energy rises from 30 to its cap of 100 instead of
// draining. Hunger goes from 80 to 30 and happiness from 80 to 50.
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

struct BonusCase {
    const char* name;
    const char* zone;
    WallTime now;
    // The local date of the last bonus as YYYY-MM-DD, or empty if none was ever paid.
    const char* lastBonusDay;
    // The streak as saved, before the model is opened; streakAfter is what opening makes of it.
    std::int64_t streak;
    std::int64_t streakAfter;
    std::int64_t bonus;
    // Empty when no bonus is due, because opening then leaves no message.
    const char* message;
};

// Runs each row through a saved file and open(), since the bonus is worked out in the model's
// constructor.
class DailyBonus : public CareFixture, public testing::WithParamInterface<BonusCase> {};

TEST_P(DailyBonus, GrowsWithTheStreakOfLocalCalendarDays) {
    const auto& c = GetParam();
    // Hides the fixture's member of the same name, which holds UTC. It has to be in place before
    // open(), because the day stamps that decide the bonus are taken in local time.
    ScopedTimeZone zone(c.zone);
    clock.wall = c.now;
    // Built with createdAt() and not today(), which would mark the bonus as taken already.
    CareState state = CareState::createdAt(now());
    state.lastBonusDay = c.lastBonusDay;
    state.streak = c.streak;
    // modelWith() would not do here: it replaces the state and clears the message after the
    // constructor has paid the bonus, wiping out what is being checked.
    store(state);
    auto model = open();
    EXPECT_EQ(model->state().streak, c.streakAfter);
    EXPECT_EQ(model->state().points, 30 + c.bonus);
    EXPECT_EQ(model->lastMessage(), c.message);
    // Read from the file, so the new day is known to be saved. Otherwise a restart on the same day
    // could pay the bonus again.
    EXPECT_EQ(stored()->lastBonusDay, LocalCalendar::dayStamp(c.now));
}

// A Saturday morning with no clock change nearby, so the plain rows depend on the dates alone.
const WallTime dec6 = utc(2025y / December / 6, 10h);
// A POSIX zone rule: five hours behind UTC in winter, four in summer, changing on the second
// Sunday of March and the first Sunday of November. The sign runs opposite to the usual notation,
// so "JST-9" in the table is nine hours ahead of UTC.
const char* const newYork = "EST5EDT,M3.2.0,M11.1.0";
// The bonus is 10 + 2 * (streak - 1), at most 30: day 2 pays 12, day 10 pays 28, and from day 11
// on it stays at 30. A last bonus dated yesterday extends the streak, an older or empty date
// restarts it at 1, and today's date changes nothing. In LocalDayAheadOfUtc, 20:00 UTC is already
// 05:00 on December 7 in the zone, so December 6 counts as yesterday. AfterFallBack is 00:30 local
// time, just after a day that lasted 25 hours.
INSTANTIATE_TEST_SUITE_P(Cases, DailyBonus,
                         testing::Values(BonusCase{.name = "FirstDay",
                                                   .zone = "UTC0",
                                                   .now = dec6,
                                                   .lastBonusDay = "",
                                                   .streak = 0,
                                                   .streakAfter = 1,
                                                   .bonus = 10,
                                                   .message = "Welcome back! +10 paw points"},
                                         BonusCase{.name = "SecondDay",
                                                   .zone = "UTC0",
                                                   .now = dec6,
                                                   .lastBonusDay = "2025-12-05",
                                                   .streak = 1,
                                                   .streakAfter = 2,
                                                   .bonus = 12,
                                                   .message = "Day 2 streak! +12 paw points"},
                                         BonusCase{.name = "TenthDay",
                                                   .zone = "UTC0",
                                                   .now = dec6,
                                                   .lastBonusDay = "2025-12-05",
                                                   .streak = 9,
                                                   .streakAfter = 10,
                                                   .bonus = 28,
                                                   .message = "Day 10 streak! +28 paw points"},
                                         BonusCase{.name = "EleventhDay",
                                                   .zone = "UTC0",
                                                   .now = dec6,
                                                   .lastBonusDay = "2025-12-05",
                                                   .streak = 10,
                                                   .streakAfter = 11,
                                                   .bonus = 30,
                                                   .message = "Day 11 streak! +30 paw points"},
                                         BonusCase{.name = "LongStreak",
                                                   .zone = "UTC0",
                                                   .now = dec6,
                                                   .lastBonusDay = "2025-12-05",
                                                   .streak = 40,
                                                   .streakAfter = 41,
                                                   .bonus = 30,
                                                   .message = "Day 41 streak! +30 paw points"},
                                         BonusCase{.name = "MissedDay",
                                                   .zone = "UTC0",
                                                   .now = dec6,
                                                   .lastBonusDay = "2025-12-04",
                                                   .streak = 6,
                                                   .streakAfter = 1,
                                                   .bonus = 10,
                                                   .message = "Welcome back! +10 paw points"},
                                         BonusCase{.name = "SameDay",
                                                   .zone = "UTC0",
                                                   .now = dec6,
                                                   .lastBonusDay = "2025-12-06",
                                                   .streak = 3,
                                                   .streakAfter = 3,
                                                   .bonus = 0,
                                                   .message = ""},
                                         BonusCase{.name = "AcrossAMonth",
                                                   .zone = "UTC0",
                                                   .now = utc(2025y / December / 1, 8h),
                                                   .lastBonusDay = "2025-11-30",
                                                   .streak = 2,
                                                   .streakAfter = 3,
                                                   .bonus = 14,
                                                   .message = "Day 3 streak! +14 paw points"},
                                         BonusCase{.name = "AcrossAYear",
                                                   .zone = "UTC0",
                                                   .now = utc(2026y / January / 1, 10min),
                                                   .lastBonusDay = "2025-12-31",
                                                   .streak = 2,
                                                   .streakAfter = 3,
                                                   .bonus = 14,
                                                   .message = "Day 3 streak! +14 paw points"},
                                         BonusCase{.name = "LocalDayAheadOfUtc",
                                                   .zone = "JST-9",
                                                   .now = utc(2025y / December / 6, 20h),
                                                   .lastBonusDay = "2025-12-06",
                                                   .streak = 1,
                                                   .streakAfter = 2,
                                                   .bonus = 12,
                                                   .message = "Day 2 streak! +12 paw points"},
                                         // 00:30 on the day after spring-forward: 24 hours earlier
                                         // was two calendar days back.
                                         BonusCase{.name = "AfterSpringForward",
                                                   .zone = newYork,
                                                   .now = utc(2025y / March / 10, 4h + 30min),
                                                   .lastBonusDay = "2025-03-09",
                                                   .streak = 3,
                                                   .streakAfter = 4,
                                                   .bonus = 16,
                                                   .message = "Day 4 streak! +16 paw points"},
                                         BonusCase{.name = "AfterFallBack",
                                                   .zone = newYork,
                                                   .now = utc(2025y / November / 3, 5h + 30min),
                                                   .lastBonusDay = "2025-11-02",
                                                   .streak = 3,
                                                   .streakAfter = 4,
                                                   .bonus = 16,
                                                   .message = "Day 4 streak! +16 paw points"}),
                         caseName);

TEST_F(CareFixture, TheBonusIsPaidOnANewDayEvenWithTheDailyCapUsed) {
    CareState state = today();
    // Ties the full count of 150 to the current day, the one whose bonus today() marks as taken.
    state.earnDay = state.lastBonusDay;
    state.earnedToday = 150;
    store(state);
    clock.wall += 24h;
    // The clock is now one day past lastBonusDay, so the streak goes from 0 to 1 and pays the
    // first-day 10 on top of the fresh 30.
    EXPECT_EQ(open()->state().points, 30 + 10);
}

// A small earning of `amount` with the hour's and the day's counters as given.
struct EarningCase {
    const char* name;
    // The clock hour that earnedThisHour belongs to, as date and hour, such as "2025-12-06-10". A
    // stamp from another hour makes that count void.
    const char* passiveHour;
    std::int64_t earnedThisHour;
    // The day that earnedToday belongs to. An older or empty stamp makes that count void too.
    const char* earnDay;
    std::int64_t earnedToday;
    std::int64_t amount;
    // What is actually paid once both caps have been applied to the amount.
    std::int64_t granted;
};

class SmallEarnings : public CareFixture, public testing::WithParamInterface<EarningCase> {};

TEST_P(SmallEarnings, AreCappedPerClockHourAndPerDay) {
    const auto& c = GetParam();
    // One minute before the hour ends. This has to come before today(), which takes its dates from
    // the clock.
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
    // The fresh state's lifetime total is 0, so it must rise by what was granted, not by what was
    // asked for.
    EXPECT_EQ(model->state().totalEarned, c.granted);
    // Rows that start with an old or empty stamp must end with the current one, or the new count
    // would be thrown away at the next earning.
    EXPECT_EQ(model->state().passiveHour, "2025-12-06-10");
    EXPECT_EQ(model->state().earnDay, "2025-12-06");
    // Happiness gains 1.5 whatever the amount and whatever was granted, even when a cap cuts the
    // pay to 0.
    EXPECT_DOUBLE_EQ(model->state().happiness, 51.5);
}

// The grant is the smallest of the amount, what is left of 10 for the hour and what is left of 150
// for the day. HourNearlyFull asks for 2 with 9 used and gets 1; DayNearlyFull asks for 2 with 149
// used and gets 1. In HourFullLastHour the hour stamp is one hour old, so its 10 no longer count,
// while the day's 10 still do and leave plenty of room.
INSTANTIATE_TEST_SUITE_P(Cases, SmallEarnings,
                         testing::Values(EarningCase{.name = "Fresh",
                                                     .passiveHour = "",
                                                     .earnedThisHour = 0,
                                                     .earnDay = "",
                                                     .earnedToday = 0,
                                                     .amount = 2,
                                                     .granted = 2},
                                         EarningCase{.name = "HourNearlyFull",
                                                     .passiveHour = "2025-12-06-10",
                                                     .earnedThisHour = 9,
                                                     .earnDay = "2025-12-06",
                                                     .earnedToday = 9,
                                                     .amount = 2,
                                                     .granted = 1},
                                         EarningCase{.name = "HourFull",
                                                     .passiveHour = "2025-12-06-10",
                                                     .earnedThisHour = 10,
                                                     .earnDay = "2025-12-06",
                                                     .earnedToday = 10,
                                                     .amount = 1,
                                                     .granted = 0},
                                         EarningCase{.name = "HourFullLastHour",
                                                     .passiveHour = "2025-12-06-09",
                                                     .earnedThisHour = 10,
                                                     .earnDay = "2025-12-06",
                                                     .earnedToday = 10,
                                                     .amount = 2,
                                                     .granted = 2},
                                         EarningCase{.name = "DayNearlyFull",
                                                     .passiveHour = "2025-12-06-10",
                                                     .earnedThisHour = 0,
                                                     .earnDay = "2025-12-06",
                                                     .earnedToday = 149,
                                                     .amount = 2,
                                                     .granted = 1},
                                         EarningCase{.name = "DayFull",
                                                     .passiveHour = "2025-12-06-10",
                                                     .earnedThisHour = 0,
                                                     .earnDay = "2025-12-06",
                                                     .earnedToday = 150,
                                                     .amount = 1,
                                                     .granted = 0},
                                         EarningCase{.name = "DayFullYesterday",
                                                     .passiveHour = "2025-12-05-10",
                                                     .earnedThisHour = 10,
                                                     .earnDay = "2025-12-05",
                                                     .earnedToday = 150,
                                                     .amount = 2,
                                                     .granted = 2}),
                         caseName);

TEST_F(CareFixture, TheHourlyCapOpensAgainInTheNextClockHour) {
    clock.wall = utc(2025y / December / 6, 10h + 30min);
    auto model = modelWith(today());
    std::int64_t earned = 0;
    for (int i = 0; i < 12; ++i)
        earned += model->cleanedUp();
    // Twelve clean-ups at one point each, of which the last two meet the full hour and earn
    // nothing.
    EXPECT_EQ(earned, 10);
    // All twelve raise happiness, paid or not: 80 + 12 * 1.5 = 98.
    EXPECT_DOUBLE_EQ(model->state().happiness, 98);
    // Moves from 10:30 to 11:00. Only half an hour has passed since the points were earned, so a
    // sliding sixty-minute window would still refuse this one.
    clock.wall += 30min;
    EXPECT_EQ(model->cleanedUp(), 1);
}

struct PettingCase {
    const char* name;
    std::optional<seconds> sinceLastPetPoint; // none: never petted for a point
    // Points returned by petted(): 1 if enough time has passed since the last paid petting,
    // otherwise 0.
    std::int64_t credited;
    double happiness;
};

class Petting : public CareFixture, public testing::WithParamInterface<PettingCase> {};

TEST_P(Petting, EarnsAPointAtMostEveryThirtySeconds) {
    const auto& c = GetParam();
    CareState state = today();
    state.happiness = 50;
    // Without a value the fresh state is left as it is, which stands for a pet that has never
    // earned a petting point.
    if (c.sinceLastPetPoint)
        state.lastPetPoint = now() - *c.sinceLastPetPoint;
    auto model = modelWith(state);
    EXPECT_EQ(model->petted(), c.credited);
    EXPECT_EQ(model->state().points, 30 + c.credited);
    EXPECT_DOUBLE_EQ(model->state().happiness, c.happiness);
}

// The wait must be longer than thirty seconds: exactly 30 pays nothing, 31 pays. Petting lifts
// happiness by 3 in any case, from 50 to 53, and a paid point brings another 1.5, which gives
// 54.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, Petting,
    testing::Values(
        PettingCase{.name = "NeverBefore",
                    .sinceLastPetPoint = std::nullopt,
                    .credited = 1,
                    .happiness = 54.5},
        PettingCase{
            .name = "ThirtyOneSeconds", .sinceLastPetPoint = 31s, .credited = 1, .happiness = 54.5},
        PettingCase{
            .name = "ThirtySeconds", .sinceLastPetPoint = 30s, .credited = 0, .happiness = 53},
        PettingCase{
            .name = "FiveSeconds", .sinceLastPetPoint = 5s, .credited = 0, .happiness = 53}),
    caseName);

// The wait runs from the last petting that paid. The third one comes 35 seconds after the first
// and pays; if the unpaid one at 20 seconds had restarted the wait, only 15 seconds would have
// passed.
TEST_F(CareFixture, UnpaidPettingDoesNotPushTheNextPointBack) {
    auto model = modelWith(today());
    EXPECT_EQ(model->petted(), 1);
    clock.wall += 20s;
    EXPECT_EQ(model->petted(), 0);
    clock.wall += 15s;
    EXPECT_EQ(model->petted(), 1);
}

TEST_F(CareFixture, TheFourthGameOfADayPaysHalf) {
    auto model = modelWith(today());
    std::vector<std::int64_t> earned;
    for (std::int64_t score : {7, 20, 20, 20}) {
        model->finishGame(score);
        // Each game overwrites lastGameEarned, so it has to be collected inside the loop.
        earned.push_back(model->lastGameEarned);
    }
    // A game pays half its score rounded down, so 7 gives 3 and 20 gives 10. The fourth game of
    // the day pays half of that again, 5 for a score of 20.
    EXPECT_EQ(earned, (std::vector<std::int64_t>{3, 10, 10, 5}));
    // The last 20 only equals the best score so far, yet it is announced as a new best.
    EXPECT_EQ(model->lastMessage(), "Score 20: +5 paw points. New best score!");
    EXPECT_EQ(model->state().gamesToday, 4);
    EXPECT_EQ(model->state().gamesPlayed, 4);
    // finishGame() saves by itself; the test never calls save().
    EXPECT_EQ(stored(), model->state());
}

TEST_F(CareFixture, GamesOfAnEarlierDayDoNotHalveTodaysPay) {
    CareState state = today();
    // The game count shares its day stamp with the earnings, so an old earnDay makes the five
    // games void. This game becomes the first of today and is paid in full.
    state.earnDay = "2025-12-05";
    state.gamesToday = 5;
    auto model = modelWith(state);
    model->finishGame(20);
    EXPECT_EQ(model->lastGameEarned, 10);
    EXPECT_EQ(model->state().gamesToday, 1);
}

TEST_F(CareFixture, AGameMovesTheNeedsWithinTheirBounds) {
    CareState state = today();
    state.hunger = 8;
    state.happiness = 90;
    state.energy = 40;
    auto model = modelWith(state);
    // A score of 0 pays nothing but still costs the pet its effort: energy drops by 25, hunger
    // stops at its floor of 5 and happiness at its top of 100.
    model->finishGame(0);
    EXPECT_DOUBLE_EQ(model->state().hunger, 5);
    EXPECT_DOUBLE_EQ(model->state().happiness, 100);
    EXPECT_DOUBLE_EQ(model->state().energy, 15);
    EXPECT_EQ(model->state().points, 30);
}

struct GameMessageCase {
    const char* name;
    // The record before the game is played. 0 is also what a pet without any game has, which is
    // why a score of 0 must not count as reaching it.
    std::int64_t bestScore;
    // The fixture's clock stands on 2025-12-06, so that date makes earnedToday count and any other
    // makes it void.
    const char* earnDay;
    std::int64_t earnedToday;
    std::int64_t score;
    const char* message;
};

class GameMessage : public CareFixture, public testing::WithParamInterface<GameMessageCase> {};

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

// Pay is half the score rounded down, then cut to what is left of the day's 150: a score of 30 is
// worth 15, but with 148 already earned it pays 2. The best-score sentence needs a score above 0
// that reaches or beats the record. With the cap used up the message changes altogether and leaves
// the record out, even though 30 beats 0. NothingToPayBelowTheCap also pays 0, but only because
// half of 1 rounds down, so it keeps the ordinary wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameMessage,
    testing::Values(
        GameMessageCase{.name = "ZeroIsNeverABest",
                        .bestScore = 0,
                        .earnDay = "",
                        .earnedToday = 0,
                        .score = 0,
                        .message = "Score 0: +0 paw points."},
        GameMessageCase{.name = "EqualToBest",
                        .bestScore = 10,
                        .earnDay = "",
                        .earnedToday = 0,
                        .score = 10,
                        .message = "Score 10: +5 paw points. New best score!"},
        GameMessageCase{.name = "BelowBest",
                        .bestScore = 10,
                        .earnDay = "",
                        .earnedToday = 0,
                        .score = 9,
                        .message = "Score 9: +4 paw points."},
        GameMessageCase{.name = "AboveBest",
                        .bestScore = 10,
                        .earnDay = "",
                        .earnedToday = 0,
                        .score = 31,
                        .message = "Score 31: +15 paw points. New best score!"},
        GameMessageCase{.name = "CapNearlyUsed",
                        .bestScore = 0,
                        .earnDay = "2025-12-06",
                        .earnedToday = 148,
                        .score = 30,
                        .message = "Score 30: +2 paw points. New best score!"},
        GameMessageCase{
            .name = "CapUsed",
            .bestScore = 0,
            .earnDay = "2025-12-06",
            .earnedToday = 150,
            .score = 30,
            .message = "Score 30. Today's paw points are all earned; come back tomorrow."},
        GameMessageCase{.name = "CapUsedYesterday",
                        .bestScore = 0,
                        .earnDay = "2025-12-05",
                        .earnedToday = 150,
                        .score = 30,
                        .message = "Score 30: +15 paw points. New best score!"},
        GameMessageCase{.name = "NothingToPayBelowTheCap",
                        .bestScore = 5,
                        .earnDay = "2025-12-06",
                        .earnedToday = 20,
                        .score = 1,
                        .message = "Score 1: +0 paw points."}),
    caseName);

TEST_F(CareFixture, EarnedTodayShownIgnoresAnEarlierDaysCount) {
    CareState state = today();
    state.earnDay = "2025-12-05";
    state.earnedToday = 150;
    // The stored count is still 150 here. The shown figure has to check the day stamp itself,
    // since no earning has come along today to reset the count.
    EXPECT_EQ(modelWith(state)->earnedTodayShown(), 0);
    state.earnDay = "2025-12-06";
    EXPECT_EQ(modelWith(state)->earnedTodayShown(), 150);
}

struct MoodCase {
    double hunger, happiness, energy;
    // The pronoun given to moodLine(), which picks "them", "her" or "him" from it.
    const char* they;
    const char* line;
};

// The first matching need wins, in this order: hunger below 30, energy below 20, happiness below
// 30. The first row is short of all three and reports hunger; the next ones have happiness at 10
// but report sleepiness. With no need pressing, the pet is happy only if hunger is above 60 and
// happiness above 80, so 60 or 80 exactly gives "doing fine". Pronouns other than "they" and "she"
// take "him", as "xe" shows.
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
        // The verb comes from the caller and is used as given, so "they" produces "Tabby are
        // sleepy".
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
    // Values exactly on the limits no longer count as a need: 30 for hunger and happiness, 20 for
    // energy.
    state.hunger = state.happiness = 30;
    state.energy = 20;
    model->setState(state);
    EXPECT_FALSE(model->isHungry() || model->isSad() || model->isTired());
}

TEST_F(CareFixture, FestiveSeasonAddsItsFoodsAfterTheEverydayOnes) {
    auto model = open();
    EXPECT_EQ(model->foods().size(), 5u);
    model->setFestive(true);
    // An assertion that ends the test on failure, because calling back() on an empty list would be
    // undefined.
    ASSERT_EQ(model->foods().size(), 6u);
    EXPECT_EQ(model->foods().back().id, "turkey");
}

TEST_F(CareFixture, ObserversHearEveryChange) {
    // Built before anyone subscribes, so the changes made by setting up the state are not heard.
    auto model = modelWith(today());
    std::vector<CareChange> heard;
    // Declared after the list, so it is destroyed before the list its callback writes to by
    // reference.
    const CareSubscription listening =
        model->subscribe([&](CareChange change) { heard.push_back(change); });
    model->catchUp(false); // no time has passed: nothing changes
    model->buy(*Catalog::food("kibble"));
    model->setFestive(true);
    // Buying sends two notices, the state first and then the message. The order is part of the
    // check, and an extra notice from the idle catch-up would fail it.
    EXPECT_EQ(heard, (std::vector<CareChange>{CareChange::state, CareChange::lastMessage,
                                              CareChange::festive}));
}

} // namespace
} // namespace mewlark
