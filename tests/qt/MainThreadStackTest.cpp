/*
 * Asks for the main thread's stack from a second thread while the main thread sleeps on a
 * condition variable. One test expects frames from the program itself, the other an empty result
 * when the main thread has its signals blocked.
 */
#include "MainThreadStack.h"

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace mewlark::qt {
namespace {

// Captures the main thread's stack from another thread while the main thread waits for it.
std::vector<std::string> captureWhileWaiting(const MainThreadStack& stack, double wait) {
    std::vector<std::string> frames;
    std::mutex mutex;
    std::condition_variable told;
    bool done = false;
    std::thread asker([&] {
        auto captured = stack.capture(wait);
        std::lock_guard lock(mutex);
        frames = std::move(captured);
        done = true;
        told.notify_one();
    });
    {
        std::unique_lock lock(mutex);
        // The flag covers an asker that finishes before this wait begins, whose notification
        // nobody would hear, and spurious wakeups.
        told.wait(lock, [&] { return done; });
    }
    asker.join();
    return frames;
}

TEST(MainThreadStack, TheMainThreadTellsWhereItIs) {
    MainThreadStack stack;
    const auto frames = captureWhileWaiting(stack, 10);
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(std::ranges::any_of(frames,
                                    [](const std::string& frame) {
                                        return frame.find("mewlark_qt_tests") != std::string::npos;
                                    }))
        << "the frames end in the answer, not in the program: " << frames.front();
}

TEST(MainThreadStack, AMainThreadThatCannotAnswerGivesNothing) {
    MainThreadStack stack;
    sigset_t all, before;
    sigfillset(&all);
    // The asking thread is started under this mask and inherits it. The old mask returns before
    // the check, so later tests get their signals.
    pthread_sigmask(SIG_BLOCK, &all, &before);
    const auto frames = captureWhileWaiting(stack, 0.2);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    EXPECT_TRUE(frames.empty());
}

} // namespace
} // namespace mewlark::qt
