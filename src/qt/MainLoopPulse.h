#pragma once

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <atomic>
#include <cstdint>
#include <functional>

namespace mewlark::qt {

// Marks each pass of the main thread's event loop (nested loops' too) with the time, for a thread
// that watches it. Qt's dispatchers run the work and the wait for events alike between
// aboutToBlock and awake, so a pass tells only that the loop came round, not whether it is
// working or waiting: wake() tells a waiting loop to come round.
class MainLoopPulse {
  public:
    // Made on the main thread; `onQuiet` runs there each time the loop is about to wait, when no
    // work is under way.
    explicit MainLoopPulse(std::function<void()> onQuiet);
    ~MainLoopPulse();
    MainLoopPulse(const MainLoopPulse&) = delete;
    MainLoopPulse& operator=(const MainLoopPulse&) = delete;

    // From any thread: monotonic seconds of the latest pass.
    double lastPass() const;
    // From any thread: a waiting loop comes round at once; a busy one once its work is done.
    void wake();

    // Monotonic seconds, as the passes are stamped.
    static double now();

  private:
    void pass();

    std::function<void()> onQuiet_;
    std::atomic<std::int64_t> lastPass_;
    QAbstractEventDispatcher* dispatcher_; // the main thread's, which outlives this
    QMetaObject::Connection awake_, aboutToBlock_;
};

} // namespace mewlark::qt
