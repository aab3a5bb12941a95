#include "desktop/Away.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

struct AwayCase : test::NamedCase {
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
    testing::Values(AwayCase{{"nothingKnown"}, {}, {}, false},
                    AwayCase{{"lockedJustNow"}, true, 3, true},
                    AwayCase{{"lockedIdleUnknown"}, true, {}, true},
                    AwayCase{{"justBeforeTheMinutes"}, false, awayAfterSeconds - 1, false},
                    AwayCase{{"atTheMinutes"}, false, awayAfterSeconds, true},
                    AwayCase{{"longIdleLockUnknown"}, {}, 3600, true},
                    AwayCase{{"unlockedAndTyping"}, false, 0.2, false}),
    test::caseName);

} // namespace
} // namespace mewlark
