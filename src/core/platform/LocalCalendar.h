#pragma once

#include "platform/Clock.h"

#include <string>

namespace mewlark {

// The user's local calendar (the TZ of the process).
namespace LocalCalendar {

std::string dayStamp(WallTime time);  // "yyyy-MM-dd"
std::string hourStamp(WallTime time); // "yyyy-MM-dd-HH"
// The local calendar day before the day of time; immune to daylight-saving jumps.
std::string previousDayStamp(WallTime time);

struct MonthDay {
    int month; // 1 to 12
    int day;   // 1 to 31
};
MonthDay monthDay(WallTime time);
int hour(WallTime time); // 0 to 23

} // namespace LocalCalendar
} // namespace mewlark
