/*
 * Checks through captured standard output that dlog writes one prefixed line while logging is on,
 * and nothing once off.
 */
#include "platform/DebugLog.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

TEST(DebugLog, WritesOnePrefixedLineOnlyWhenOn) {
    testing::internal::CaptureStdout();
    setDebugLogEnabled(true);
    dlog("bowl placed");
    setDebugLogEnabled(false);
    dlog("not shown");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[mewlark] bowl placed\n");
}

} // namespace
} // namespace mewlark
