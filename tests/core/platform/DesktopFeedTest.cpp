/*
 * Feeds reports into a fake desktop feed and checks what it answers and how often it tells its
 * observer. A notice is due only when a report changes the answer, and something not yet reported
 * stays distinct from an empty or negative report. The fixture's count runs on through a test, so
 * each expected number includes the earlier notices.
 */
#include "CaseName.h"
#include "FakeDesktopFeed.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

// Id and size are fixed, so two of these differ only by x.
DesktopWindow at(double x) {
    DesktopWindow w;
    w.id = 7;
    w.frame = {{x, 100}, {400, 300}};
    return w;
}

class DesktopFeedTest : public testing::Test {
  protected:
    void SetUp() override {
        feed_.observe([this] { ++told_; });
    }
    test::FakeDesktopFeed feed_;
    int told_ = 0;
};

TEST_F(DesktopFeedTest, TellsOfChangedWindowsOnly) {
    EXPECT_FALSE(feed_.knowsWindows());
    // An empty desktop, once reported, is known to be empty.
    feed_.setWindows({});
    EXPECT_TRUE(feed_.knowsWindows());
    EXPECT_EQ(told_, 1);
    feed_.setWindows({at(10)});
    feed_.setWindows({at(10)});
    EXPECT_EQ(told_, 2);
    feed_.setWindows({at(11)});
    EXPECT_EQ(told_, 3);
    EXPECT_EQ(feed_.windows().front().frame.origin.x, 11);
    // Going from known to unknown is one change; the second call finds nothing to forget and stays
    // silent.
    feed_.forgetWindows();
    feed_.forgetWindows();
    EXPECT_EQ(told_, 4);
    EXPECT_FALSE(feed_.knowsWindows());
    EXPECT_TRUE(feed_.windows().empty());
}

// Two sources of the same yes-or-no, as each reports in turn.
struct ReportsCase {
    const char* name;
    std::optional<bool> first;
    std::optional<bool> second;
    std::optional<bool> merged;
};

class MergedReports : public testing::TestWithParam<ReportsCase> {};

// One yes is enough; otherwise one no gives no, and only silence from both gives unknown. The lock
// and do-not-disturb follow the same rule.
TEST_P(MergedReports, YesWinsAndSilenceIsUnknown) {
    test::FakeDesktopFeed feed;
    feed.setLocked(LockSource::screenSaver, GetParam().first);
    feed.setLocked(LockSource::loginManager, GetParam().second);
    feed.setDoNotDisturb(QuietSource::notificationServer, GetParam().first);
    feed.setDoNotDisturb(QuietSource::bannerSetting, GetParam().second);
    EXPECT_EQ(feed.locked(), GetParam().merged);
    EXPECT_EQ(feed.doNotDisturb(), GetParam().merged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergedReports,
    testing::Values(
        ReportsCase{.name = "neither", .first = {}, .second = {}, .merged = {}},
        ReportsCase{.name = "oneSaysNo", .first = false, .second = {}, .merged = false},
        ReportsCase{.name = "otherSaysYes", .first = {}, .second = true, .merged = true},
        ReportsCase{.name = "yesOverNo", .first = false, .second = true, .merged = true},
        ReportsCase{.name = "bothNo", .first = false, .second = false, .merged = false}),
    test::caseName);

TEST_F(DesktopFeedTest, TellsOfTheLockOnlyWhenTheMergedAnswerChanges) {
    feed_.setLocked(LockSource::screenSaver, true);
    feed_.setLocked(LockSource::loginManager, true);
    EXPECT_EQ(told_, 1);
    feed_.setLocked(LockSource::screenSaver, false);
    EXPECT_EQ(told_, 1) << "the login manager still says locked";
    // Withdrawing the yes leaves the screen saver's no, so the merged answer becomes false, not
    // unknown.
    feed_.setLocked(LockSource::loginManager, std::nullopt);
    EXPECT_EQ(told_, 2);
    EXPECT_EQ(feed_.locked(), false);
}

} // namespace
} // namespace mewlark
