/*
 * Sends a DesktopLog window lists, a lock change and a do-not-disturb change, then compares the
 * whole debug output as one exact text. Windows that appear, change or vanish each give a line,
 * while those marked ours give none.
 */
#include "desktop/DesktopLog.h"
#include "FakeDesktopFeed.h"
#include "platform/DebugLog.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

DesktopWindow terminal() {
    DesktopWindow w;
    w.id = 4194317;
    // Logged as 100, so the expected text also pins that positions are printed as whole numbers.
    w.frame = {{100.4, 200}, {484, 316}};
    w.decorated = true;
    return w;
}

TEST(DesktopLog, SaysWhatCameChangedAndWentButNotOurOwnWindows) {
    test::FakeDesktopFeed feed;
    setDebugLogEnabled(true);
    DesktopLog log(feed);
    testing::internal::CaptureStdout();
    DesktopWindow pet;
    pet.id = 1;
    pet.ours = pet.overrideRedirect = true;
    feed.setWindows({terminal(), pet});
    // Only the pet moves here, so the second list must add no line, neither for it nor for the
    // unchanged terminal.
    pet.frame.origin.x = 30;
    feed.setWindows({terminal(), pet});
    DesktopWindow big = terminal();
    big.frame = {{0, 0}, {1280, 800}};
    big.decorated = false;
    big.fullScreen = big.active = true;
    feed.setWindows({big, pet});
    feed.setLocked(LockSource::screenSaver, false);
    feed.setDoNotDisturb(QuietSource::notificationServer, true);
    feed.setWindows({pet});
    setDebugLogEnabled(false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[mewlark] window 4194317 484x316 at 100,200\n"
              "[mewlark] window 4194317 1280x800 at 0,0 undecorated active full-screen\n"
              "[mewlark] screen locked: no\n"
              "[mewlark] do not disturb: on\n"
              "[mewlark] window 4194317 gone\n");
}

} // namespace
} // namespace mewlark
