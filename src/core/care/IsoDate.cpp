/*
 * Converts instants to fixed-width UTC text and back. Parsing checks the separators first, then
 * reads each number at its fixed position, and finally checks the ranges and the calendar.
 * Fractions of a second are dropped on writing, so a round trip can move an instant back by less
 * than a second.
 */
#include "care/IsoDate.h"

#include <cstdio>

namespace mewlark::IsoDate {

using namespace std::chrono;

std::string format(CareDate date) {
    // floor rounds towards the past even before 1970, so the time of day below is never negative:
    // half a second before the epoch becomes 23:59:59 on 1969-12-31.
    const auto secondsSinceEpoch = floor<seconds>(date);
    const auto day = floor<days>(secondsSinceEpoch);
    const year_month_day ymd{day};
    const hh_mm_ss time{secondsSinceEpoch - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return text;
}

namespace {

// The decimal number of exactly `count` digits at `at`, or nothing.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (char c : text.substr(at, count)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool hasAt(std::string_view text, std::size_t at, char c) {
    return at < text.size() && text[at] == c;
}

std::optional<minutes> offsetFrom(std::string_view zone) {
    if (zone == "Z")
        return minutes{0};
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':')
        return std::nullopt;
    auto h = digits(zone, 1, 2);
    auto m = digits(zone, 4, 2);
    if (!h || !m || *h > 23 || *m > 59)
        return std::nullopt;
    minutes offset = hours{*h} + minutes{*m};
    // The sign covers hours and minutes together: "-03:30" gives -210 minutes.
    return zone[0] == '-' ? -offset : offset;
}

} // namespace

std::optional<CareDate> parse(std::string_view text) {
    if (!hasAt(text, 4, '-') || !hasAt(text, 7, '-') || !hasAt(text, 10, 'T') ||
        !hasAt(text, 13, ':') || !hasAt(text, 16, ':'))
        return std::nullopt;
    auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
    // The separators only prove 17 characters, and substr throws when it starts past the end, so
    // the start is capped at the text's length.
    auto offset = offsetFrom(text.substr(std::min<std::size_t>(19, text.size())));
    if (!y || !mo || !d || !h || !mi || !s || !offset || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    const year_month_day ymd{year{*y}, month(unsigned(*mo)), day(unsigned(*d))};
    // Rejects days that the month lacks, such as 30 February.
    if (!ymd.ok())
        return std::nullopt;
    // Local time is ahead of UTC by the offset, so it is subtracted: 07:46:40+02:00 becomes
    // 05:46:40Z.
    return CareDate{sys_days{ymd} + hours{*h} + minutes{*mi} + seconds{*s} - *offset};
}

} // namespace mewlark::IsoDate
