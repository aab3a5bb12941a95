#pragma once

#include "care/CareState.h"

#include <optional>
#include <string>
#include <string_view>

// The care file's text: one compact JSON object with a key per field.
namespace mewlark::CareStateJson {

std::string encode(const CareState& state);

// Nothing unless the text is a JSON object. Each missing or bad value takes its field's default
// alone, and a bad element of the inventory or the unlocked list is dropped alone; a missing or
// bad lastUpdate becomes `now`, so no time is caught up for it. Needs are held within 0 to 100
// and dates later than `now` read as `now`.
std::optional<CareState> decode(std::string_view text, CareDate now);

} // namespace mewlark::CareStateJson
