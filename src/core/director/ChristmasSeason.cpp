/*
 * Tests a date against a season that runs across the new year.
 */
#include "director/ChristmasSeason.h"

#include "platform/LocalCalendar.h"

namespace mewlark {

bool inChristmasSeason(WallTime date) {
    const auto [month, day] = LocalCalendar::monthDay(date);
    return month == 12 || (month == 1 && day < 7);
}

} // namespace mewlark
