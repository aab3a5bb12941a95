#pragma once

#include <concepts>
#include <ostream>
#include <string>

namespace mewlark::test {

// A parameterised test's case: a plain struct whose first member, `const char* name`, titles the
// case, so that its rows can be written with designated initializers and read by their fields.
template <class Case>
concept NamedCase = requires(const Case& c) {
    { c.name } -> std::convertible_to<const char*>;
};

// gtest prints a case as its name, so a listing or a failure names the case instead of dumping
// its bytes.
template <NamedCase Case> std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// Names each case of a parameterised test after its `name` field, so failures say which case.
inline constexpr auto caseName = [](const auto& info) {
    const NamedCase auto& c = info.param;
    return std::string(c.name);
};

} // namespace mewlark::test

// gtest finds a printer only by argument-dependent lookup, which looks in the namespace the case
// is declared in: the unnamed namespace of each test file, inside mewlark or mewlark::qt. The
// unnamed namespace is one per file, so declaring the printer in it here reaches every case.
namespace mewlark {
namespace {
using test::operator<<;
} // namespace
namespace qt {
namespace {
using test::operator<<;
} // namespace
} // namespace qt
} // namespace mewlark
