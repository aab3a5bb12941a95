#include "MainLoopPulse.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace mewlark::qt {
namespace {

// The watchdog tells a waiting loop from a stuck one by waking it: nothing else wakes this one.
TEST(MainLoopPulse, AWaitingLoopComesRoundWhenWokenFromAnotherThread) {
    int quiet = 0;
    MainLoopPulse pulse([&] { ++quiet; });
    const double made = pulse.lastPass();
    QEventLoop loop;
    std::atomic<bool> answered = false;
    std::thread watcher([&] {
        const QDeadlineTimer patience(10'000);
        while (pulse.lastPass() == made && !patience.hasExpired())
            QThread::msleep(1);
        const double waiting = pulse.lastPass();
        pulse.wake();
        while (pulse.lastPass() == waiting && !patience.hasExpired())
            QThread::msleep(1);
        answered = pulse.lastPass() > waiting;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    watcher.join();
    EXPECT_TRUE(answered);
    EXPECT_GE(quiet, 1) << "not told before the wait";
}

} // namespace
} // namespace mewlark::qt
