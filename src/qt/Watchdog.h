#pragma once

#include "MainLoopPulse.h"
#include "MainThreadStack.h"
#include "TerminationSignals.h"
#include "app/FreezeWatch.h"
#include "care/CareSnapshot.h"

#include <optional>
#include <thread>

namespace mewlark::qt {

// A thread that watches the main thread's loop. It writes a freeze to the system log, with where
// the main thread is stuck, and when a termination signal finds the main thread stuck (or the
// process still there a while after it), saves the care snapshot and ends the process as the
// signal would have, since the main thread would never take the signal in.
class Watchdog {
  public:
    Watchdog(MainLoopPulse& pulse, const MainThreadStack& stack, const CareSnapshot& snapshot,
             const TerminationSignals& termination);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    enum class Woken { timeout, signal, stop };

    void run();
    void report(const FreezeWatch::Verdict& verdict) const;
    Woken waitUntil(double time) const;
    [[noreturn]] void end(std::optional<double> frozenFor) const;

    MainLoopPulse& pulse_;
    const MainThreadStack& stack_;
    const CareSnapshot& snapshot_;
    const TerminationSignals& signals_;
    int stop_;
    std::thread thread_;
};

} // namespace mewlark::qt
