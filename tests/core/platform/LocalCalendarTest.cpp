#include "platform/LocalCalendar.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

// Runs the test body in a chosen time zone and puts the old one back afterwards.
class InTimeZone {
  public:
    explicit InTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~InTimeZone() {
        if (old_.empty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", old_.c_str(), 1);
        ::tzset();
    }

  private:
    std::string old_;
};

WallTime utc(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return std::chrono::system_clock::from_time_t(::timegm(&tm));
}

TEST(LocalCalendar, StampsUseLocalTime) {
    InTimeZone zone("America/New_York");
    auto t = utc(2026, 12, 1, 3, 30); // 22:30 on 30 November in New York
    EXPECT_EQ(LocalCalendar::dayStamp(t), "2026-11-30");
    EXPECT_EQ(LocalCalendar::hourStamp(t), "2026-11-30-22");
    EXPECT_EQ(LocalCalendar::monthDay(t).month, 11);
    EXPECT_EQ(LocalCalendar::monthDay(t).day, 30);
}

TEST(LocalCalendar, PreviousDaySurvivesTheSpringForward) {
    InTimeZone zone("Europe/Berlin");
    // Clocks jump from 02:00 to 03:00 on 29 March 2026; 00:30 on the 30th is 22:30 UTC on the 29th.
    auto afterMidnight = utc(2026, 3, 29, 22, 30);
    ASSERT_EQ(LocalCalendar::dayStamp(afterMidnight), "2026-03-30");
    EXPECT_EQ(LocalCalendar::previousDayStamp(afterMidnight), "2026-03-29");
    EXPECT_EQ(LocalCalendar::previousDayStamp(utc(2027, 1, 1, 12, 0)), "2026-12-31");
    EXPECT_EQ(LocalCalendar::previousDayStamp(utc(2028, 3, 1, 12, 0)), "2028-02-29");
}

} // namespace
} // namespace mewlark
