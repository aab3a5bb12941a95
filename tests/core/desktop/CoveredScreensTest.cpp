/*
 * Drives CoveredScreens through a fake desktop and a fake window feed, and checks both its answers
 * and its debug lines. The answer is worked out anew when the windows change and when the screens
 * change, and a line is written only when it flips for a screen. Callers ask by index from 0,
 * while the log counts screens from 1.
 */
#include "desktop/CoveredScreens.h"
#include "FakeDesktop.h"
#include "FakeDesktopFeed.h"
#include "platform/DebugLog.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

const Screen main{{{0, 0}, {1440, 900}}, {{0, 25}, {1440, 875}}};
const Screen second{{{1440, 0}, {1280, 800}}, {{1440, 0}, {1280, 800}}};

DesktopWindow film(Rect frame) {
    DesktopWindow w;
    w.id = 9;
    w.frame = frame;
    w.fullScreen = w.active = true;
    return w;
}

class CoveredScreensTest : public testing::Test {
  protected:
    void SetUp() override {
        desktop_.screenList = {main, second};
        setDebugLogEnabled(true);
        // The capture runs from here until logged(), so the expected text must account for
        // everything a test prints in between.
        testing::internal::CaptureStdout();
    }
    void TearDown() override { setDebugLogEnabled(false); }

    // Ends the capture, so a test can call this only once, after its last step.
    std::string logged() { return testing::internal::GetCapturedStdout(); }

    test::FakeDesktop desktop_;
    test::FakeDesktopFeed feed_;
};

TEST_F(CoveredScreensTest, SaysWhenAScreenIsCoveredAndWhenNoLonger) {
    CoveredScreens covered(desktop_, feed_);
    feed_.setWindows({film(second.frame)});
    EXPECT_FALSE(covered.covered(0));
    EXPECT_TRUE(covered.covered(1));
    // A change that leaves the screen covered is not news.
    DesktopWindow moved = film(second.frame);
    moved.decorated = true;
    feed_.setWindows({moved});
    feed_.setWindows({});
    EXPECT_FALSE(covered.covered(1));
    EXPECT_EQ(logged(), "[mewlark] screen 2 covered by a full-screen window\n"
                        "[mewlark] screen 2 no longer covered\n");
}

TEST_F(CoveredScreensTest, FollowsTheScreens) {
    CoveredScreens covered(desktop_, feed_);
    feed_.setWindows({film(main.frame)});
    // The film's screen goes away and a smaller one takes the main place, under part of it.
    desktop_.screenList = {second};
    // The film is still in the feed, so this call, not a new window list, has to bring the new
    // answer.
    desktop_.screensChanged();
    // Index 0 is now the second screen, which starts at x 1440, just where the film ends.
    EXPECT_FALSE(covered.covered(0));
    desktop_.screenList = {{{{0, 0}, {1280, 800}}, {{0, 0}, {1280, 800}}}, second};
    desktop_.screensChanged();
    // The 1440 x 900 film is larger than this 1280 x 800 screen and still covers it.
    EXPECT_TRUE(covered.covered(0));
    EXPECT_FALSE(covered.covered(1));
    EXPECT_FALSE(covered.covered(2)) << "no such screen";
    EXPECT_EQ(logged(), "[mewlark] screen 1 covered by a full-screen window\n"
                        "[mewlark] screen 1 no longer covered\n"
                        "[mewlark] screen 1 covered by a full-screen window\n");
}

} // namespace
} // namespace mewlark
