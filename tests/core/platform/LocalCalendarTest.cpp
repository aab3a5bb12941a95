#include "platform/LocalCalendar.h"

#include "ScopedTimeZone.h"
#include "UtcTime.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

TEST(LocalCalendar, StampsUseLocalTime) {
    ScopedTimeZone zone("America/New_York");
    auto t = utc(2026, 12, 1, 3, 30); // 22:30 on 30 November in New York
    EXPECT_EQ(LocalCalendar::dayStamp(t), "2026-11-30");
    EXPECT_EQ(LocalCalendar::hourStamp(t), "2026-11-30-22");
    EXPECT_EQ(LocalCalendar::monthDay(t).month, 11);
    EXPECT_EQ(LocalCalendar::monthDay(t).day, 30);
}

TEST(LocalCalendar, PreviousDaySurvivesTheSpringForward) {
    ScopedTimeZone zone("Europe/Berlin");
    // Clocks jump from 02:00 to 03:00 on 29 March 2026; 00:30 on the 30th is 22:30 UTC on the 29th.
    auto afterMidnight = utc(2026, 3, 29, 22, 30);
    ASSERT_EQ(LocalCalendar::dayStamp(afterMidnight), "2026-03-30");
    EXPECT_EQ(LocalCalendar::previousDayStamp(afterMidnight), "2026-03-29");
    EXPECT_EQ(LocalCalendar::previousDayStamp(utc(2027, 1, 1, 12, 0)), "2026-12-31");
    EXPECT_EQ(LocalCalendar::previousDayStamp(utc(2028, 3, 1, 12, 0)), "2028-02-29");
}

} // namespace
} // namespace mewlark
