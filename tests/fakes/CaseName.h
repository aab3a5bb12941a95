#pragma once

#include <string>

namespace mewlark::test {

// Names each case of a parameterised test after its `name` field, so failures say which case.
inline constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

} // namespace mewlark::test
