/*
 * Breaks a moment down into local calendar fields through one shared conversion and returns them
 * as numbers or zero-padded stamps.
 */
#include "platform/LocalCalendar.h"

#include <cstdio>
#include <ctime>

namespace mewlark::LocalCalendar {

namespace {

std::tm local(WallTime time) {
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::string format(const std::tm& tm, bool withHour) {
    char text[32];
    if (withHour)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                      tm.tm_mday, tm.tm_hour);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                      tm.tm_mday);
    return text;
}

} // namespace

std::string dayStamp(WallTime time) {
    return format(local(time), false);
}
std::string hourStamp(WallTime time) {
    return format(local(time), true);
}

std::string previousDayStamp(WallTime time) {
    std::tm tm = local(time);
    // Noon of the day before, normalised by mktime: no DST jump can move it across midnight.
    tm.tm_mday -= 1;
    tm.tm_hour = 12;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    // -1 has mktime work out daylight saving for the new day instead of keeping the flag of the
    // original one.
    tm.tm_isdst = -1;
    // A day of 0 is fine here: from 1 March, mktime turns it into the last day of February and
    // corrects the month with it.
    std::mktime(&tm);
    return format(tm, false);
}

MonthDay monthDay(WallTime time) {
    std::tm tm = local(time);
    return {tm.tm_mon + 1, tm.tm_mday};
}

int hour(WallTime time) {
    return local(time).tm_hour;
}

} // namespace mewlark::LocalCalendar
