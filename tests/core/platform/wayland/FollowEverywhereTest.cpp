/*
 * Drives the switch for the pointer helper with a fake desktop and a fake helper, then reads back
 * what the user was asked, shown or left to find in the log. Turning the helper on goes through a
 * question, turning it off does not, and the helper's `on` flag tells whether the change went
 * through. A replacement at launch is not something the user asked for, so its outcome goes to the
 * log instead of an alert. googletest builds new fakes for each test, so counts of questions,
 * alerts and log lines start at zero.
 */
#include "platform/wayland/FollowEverywhere.h"
#include "FakeDesktop.h"
#include "FakePointerHelper.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

class FollowEverywhereTest : public testing::Test {
  protected:
    test::FakeDesktop desktop;
    test::FakePointerHelper helper;
};

TEST_F(FollowEverywhereTest, TheEntryIsShownOnlyWhereADesktopSideIsOffered) {
    EXPECT_EQ(FollowEverywhere::menuState(helper), std::nullopt);
    FollowEverywhere::toggle(desktop, helper);
    EXPECT_TRUE(desktop.questions.empty());
    EXPECT_FALSE(helper.on);

    helper.side = KWinScript::side("/s", "/d");
    // The state is an optional bool with three answers: nullopt for no entry, false for an entry
    // that is off, true for one that is on. An empty optional does not equal false, so this also
    // proves the entry is there.
    EXPECT_EQ(FollowEverywhere::menuState(helper), false);
    helper.on = true;
    EXPECT_EQ(FollowEverywhere::menuState(helper), true);
}

TEST_F(FollowEverywhereTest, InstallsOnlyOnceTheUserAgreed) {
    helper.side = KWinScript::side("/s", "/d");
    desktop.confirms = false;
    FollowEverywhere::toggle(desktop, helper);
    ASSERT_EQ(desktop.questions.size(), 1u);
    EXPECT_EQ(desktop.questions[0].second, helper.side->explanation());
    EXPECT_FALSE(helper.on);

    desktop.confirms = true;
    FollowEverywhere::toggle(desktop, helper);
    EXPECT_TRUE(helper.on);
    // KWin loads the script at once: nothing more to say.
    EXPECT_TRUE(desktop.alerts.empty());
}

TEST_F(FollowEverywhereTest, OnGnomeTheUserIsToldItWorksAfterTheNextLogin) {
    helper.side = ShellExtension::side(43, "/s", "/d");
    FollowEverywhere::toggle(desktop, helper);
    EXPECT_TRUE(helper.on);
    ASSERT_EQ(desktop.alerts.size(), 1u);
    EXPECT_NE(desktop.alerts[0].second.find("after you next log in"), std::string::npos);
}

TEST_F(FollowEverywhereTest, AnInstalledHelperIsRemovedWithoutAQuestion) {
    helper.side = KWinScript::side("/s", "/d");
    helper.on = true;
    FollowEverywhere::toggle(desktop, helper);
    EXPECT_FALSE(helper.on);
    EXPECT_TRUE(desktop.questions.empty());
}

TEST_F(FollowEverywhereTest, FailuresAreShownWithWhatWentWrong) {
    helper.side = KWinScript::side("/s", "/d");
    helper.failure = "kpackagetool5 is not installed";
    FollowEverywhere::toggle(desktop, helper);
    ASSERT_EQ(desktop.alerts.size(), 1u);
    EXPECT_EQ(desktop.alerts[0].first, "Couldn't install the pointer helper");
    EXPECT_EQ(desktop.alerts[0].second, "kpackagetool5 is not installed");

    // `failure` is still set from the install above, so the removal fails with it too and the
    // helper has to stay on.
    helper.on = true;
    FollowEverywhere::toggle(desktop, helper);
    EXPECT_EQ(desktop.alerts.back().first, "Couldn't remove the pointer helper");
    EXPECT_TRUE(helper.on);
}

TEST_F(FollowEverywhereTest, AHelperFromAnotherVersionIsReplacedAtLaunch) {
    helper.side = ShellExtension::side(43, "/s", "/d");
    FollowEverywhere::keepCurrent(desktop, helper);
    EXPECT_FALSE(helper.on) << "installed unasked";

    helper.on = true;
    FollowEverywhere::keepCurrent(desktop, helper);
    EXPECT_TRUE(desktop.logLines.empty()) << "a current helper was replaced";

    // Lines add up in the log over the calls: the failed replacement writes the first, the retry
    // below the second.
    helper.old = true;
    helper.failure = "could not copy the extension";
    FollowEverywhere::keepCurrent(desktop, helper);
    ASSERT_EQ(desktop.logLines.size(), 1u);
    EXPECT_NE(desktop.logLines[0].find("could not copy the extension"), std::string::npos);

    helper.failure.reset();
    FollowEverywhere::keepCurrent(desktop, helper);
    EXPECT_FALSE(helper.outdated());
    ASSERT_EQ(desktop.logLines.size(), 2u);
    EXPECT_NE(desktop.logLines[1].find("next login"), std::string::npos);
    EXPECT_TRUE(desktop.alerts.empty()) << "nobody asked: the log tells";
}

} // namespace
} // namespace mewlark
