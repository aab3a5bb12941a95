#pragma once

#include "platform/Clock.h"

#include <chrono>

namespace mewlark::test {

// A moment told in UTC, the same whatever time zone the test runs in.
inline WallTime utc(std::chrono::year_month_day day, std::chrono::seconds timeOfDay) {
    return WallTime{std::chrono::sys_days{day} + timeOfDay};
}
inline WallTime utc(int year, int month, int day, int hour, int minute) {
    using namespace std::chrono;
    return utc(std::chrono::year{year} / unsigned(month) / unsigned(day),
               hours{hour} + minutes{minute});
}

} // namespace mewlark::test
