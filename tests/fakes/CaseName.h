#pragma once

#include <concepts>
#include <ostream>
#include <string>

namespace mewlark::test {

// The base of a parameterised test's case: its name titles the case, and gtest prints it as the
// parameter, so a listing or a failure names the case instead of dumping its bytes.
struct NamedCase {
    const char* name;
};

template <std::derived_from<NamedCase> Case>
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// Names each case of a parameterised test after its `name` field, so failures say which case.
inline constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

} // namespace mewlark::test
