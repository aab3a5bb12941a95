#pragma once

#include <cstdint>
#include <locale>
#include <string>

namespace mewlark {

// The locale of the user's environment; the classic one when the environment names none that
// is installed.
std::locale userLocale();

// The number in UTF-8 with the locale's thousands separator and grouping: 2,500 or 2.500.
std::string groupDigits(std::int64_t number, const std::locale& locale);

} // namespace mewlark
