/*
 * Checks that the debug log is switched on by the exact environment value "1" and that a line
 * reaches standard output just while the switch is on.
 */
#include "platform/DebugLog.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

TEST(DebugLog, OnlyExactlyOneTurnsItOn) {
    for (auto [value, on] : {std::pair{"1", true}, std::pair{"true", false}, std::pair{"0", false},
                             std::pair{" 1", false}, std::pair{"", false}}) {
        ::setenv("MEWLARK_DEBUG", value, 1);
        EXPECT_EQ(debugLogEnabledByEnvironment(), on) << '"' << value << '"';
    }
    ::unsetenv("MEWLARK_DEBUG");
    EXPECT_FALSE(debugLogEnabledByEnvironment());
}

TEST(DebugLog, WritesOnePrefixedLineOnlyWhenOn) {
    testing::internal::CaptureStdout();
    setDebugLogEnabled(true);
    dlog("bowl placed");
    // The switch is global, so leaving it on would leak into later tests.
    setDebugLogEnabled(false);
    dlog("not shown");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[mewlark] bowl placed\n");
}

} // namespace
} // namespace mewlark
