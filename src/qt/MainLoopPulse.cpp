/*
 * Records when the event loop last went round: the dispatcher's awake and aboutToBlock signals
 * each store a steady-clock time, which lastPass gives in seconds on the same scale as now. The
 * thread's dispatcher must exist before construction.
 */
#include "MainLoopPulse.h"

#include <QAbstractEventDispatcher>
#include <chrono>

namespace mewlark::qt {

namespace {

using Clock = std::chrono::steady_clock;
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

std::int64_t ticks() {
    return Clock::now().time_since_epoch().count();
}

double seconds(std::int64_t ticks) {
    return std::chrono::duration<double>(Clock::duration(ticks)).count();
}

} // namespace

MainLoopPulse::MainLoopPulse(std::function<void()> onQuiet)
    : onQuiet_(std::move(onQuiet)), lastPass_(ticks()),
      dispatcher_(QAbstractEventDispatcher::instance()) {
    awake_ = QObject::connect(dispatcher_, &QAbstractEventDispatcher::awake, [this] { pass(); });
    aboutToBlock_ = QObject::connect(dispatcher_, &QAbstractEventDispatcher::aboutToBlock, [this] {
        // Stored first, so time spent in onQuiet_ counts as time since the last pass.
        pass();
        if (onQuiet_)
            onQuiet_();
    });
}

MainLoopPulse::~MainLoopPulse() {
    QObject::disconnect(awake_);
    QObject::disconnect(aboutToBlock_);
}

void MainLoopPulse::pass() {
    // Relaxed order is enough, as no other data is published through this number.
    lastPass_.store(ticks(), std::memory_order_relaxed);
}

double MainLoopPulse::lastPass() const {
    return seconds(lastPass_.load(std::memory_order_relaxed));
}

void MainLoopPulse::wake() {
    // wakeUp may be called from any thread.
    dispatcher_->wakeUp();
}

double MainLoopPulse::now() {
    return seconds(ticks());
}

} // namespace mewlark::qt
