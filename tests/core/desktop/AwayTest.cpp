/*
 * Runs userAway over a table of lock and idle readings, either of which may be unknown. A screen
 * known to be locked is enough by itself; otherwise the idle time decides, and awayAfterSeconds
 * itself already counts as away.
 */
#include "desktop/Away.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

struct AwayCase {
    const char* name;
    // Empty means unknown, which is not the same as unlocked, though neither stops a long idle
    // time from counting: 3600 s is away without any lock reading.
    std::optional<bool> locked;
    std::optional<double> idleSeconds;
    bool away;
};

class UserAway : public testing::TestWithParam<AwayCase> {};

TEST_P(UserAway, WhenLockedOrLongIdle) {
    EXPECT_EQ(userAway(GetParam().locked, GetParam().idleSeconds), GetParam().away);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserAway,
    testing::Values(
        AwayCase{.name = "nothingKnown", .locked = {}, .idleSeconds = {}, .away = false},
        AwayCase{.name = "lockedJustNow", .locked = true, .idleSeconds = 3, .away = true},
        AwayCase{.name = "lockedIdleUnknown", .locked = true, .idleSeconds = {}, .away = true},
        AwayCase{.name = "justBeforeTheMinutes",
                 .locked = false,
                 .idleSeconds = awayAfterSeconds - 1,
                 .away = false},
        AwayCase{
            .name = "atTheMinutes", .locked = false, .idleSeconds = awayAfterSeconds, .away = true},
        AwayCase{.name = "longIdleLockUnknown", .locked = {}, .idleSeconds = 3600, .away = true},
        AwayCase{.name = "unlockedAndTyping", .locked = false, .idleSeconds = 0.2, .away = false}),
    test::caseName);

} // namespace
} // namespace mewlark
