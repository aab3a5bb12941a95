/*
 * Checks when FirstPicture runs the actions handed to then(): after a watched window has painted,
 * from the event loop if no window is watched, or once the watched window is destroyed. Each
 * action sets a flag or counter on the test's stack, and the tests turn the event loop by hand to
 * tell an immediate run from a later one.
 */
#include "FirstPicture.h"
#include "EventLoop.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace mewlark::qt {
namespace {

TEST(FirstPicture, WaitsForTheWatchedWindowsFirstPaint) {
    FirstPicture first;
    QWidget window;
    window.resize(40, 30);
    first.watch(window);
    int ran = 0;
    first.then([&] { ++ran; });
    // Gives an action queued too early its chance to run, so that the zero below proves something.
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 0) << "ran before the window was even shown";
    window.show();
    EXPECT_TRUE(processEventsUntil([&] { return ran > 0; }));
    EXPECT_EQ(ran, 1);
    first.then([&] { ++ran; });
    EXPECT_EQ(ran, 2) << "once the picture is there, actions run at once";
}

TEST(FirstPicture, WithNothingWatchedRunsFromTheEventLoop) {
    FirstPicture first;
    bool ran = false;
    first.then([&] { ran = true; });
    EXPECT_FALSE(ran);
    // A window watched before the loop runs is waited for.
    QWidget window;
    first.watch(window);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);

    FirstPicture unwatched;
    bool alone = false;
    unwatched.then([&] { alone = true; });
    EXPECT_TRUE(processEventsUntil([&] { return alone; }));
}

TEST(FirstPicture, AWindowGoneBeforeItsFirstPaintEndsTheWait) {
    FirstPicture first;
    auto window = std::make_unique<QWidget>();
    first.watch(*window);
    bool ran = false;
    first.then([&] { ran = true; });
    window.reset();
    EXPECT_TRUE(processEventsUntil([&] { return ran; }));
}

} // namespace
} // namespace mewlark::qt
