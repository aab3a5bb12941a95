#pragma once

#include "platform/Clock.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace mewlark {

// An instant of the care game. Microseconds reach back to year 1, which a WallTime cannot.
using CareDate = std::chrono::sys_time<std::chrono::microseconds>;

inline CareDate careDate(WallTime time) {
    return std::chrono::time_point_cast<std::chrono::microseconds>(time);
}

// ISO 8601 text in UTC with whole seconds, as in "2025-12-06T05:46:40Z".
namespace IsoDate {

std::string format(CareDate date);
// Reads "yyyy-MM-ddTHH:mm:ss" followed by "Z" or an offset "+HH:MM" / "-HH:MM"; nothing else.
std::optional<CareDate> parse(std::string_view text);

} // namespace IsoDate
} // namespace mewlark
