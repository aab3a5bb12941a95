/*
 * Compares the clock with the main loop's last pass on a thread of its own, acts on the verdict,
 * then sleeps in poll until the next look, a signal or the stop. The FreezeWatch is local to that
 * thread, so it needs no lock. The destructor wakes the thread through stop_ and joins it before
 * closing the descriptor.
 */
#include "Watchdog.h"

#include "SystemLog.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace mewlark::qt {

namespace {

// sigabbrev_np leaves out the prefix (TERM for SIGTERM) and gives null for a number it does not
// know.
std::string signalName(int signal) {
    const char* abbreviation = sigabbrev_np(signal);
    return abbreviation ? "SIG" + std::string(abbreviation) : "signal " + std::to_string(signal);
}

} // namespace

Watchdog::Watchdog(MainLoopPulse& pulse, const MainThreadStack& stack, const CareSnapshot& snapshot,
                   const TerminationSignals& termination)
    : pulse_(pulse), stack_(stack), snapshot_(snapshot), signals_(termination),
      stop_(::eventfd(0, EFD_CLOEXEC)) {
    // Without a way to stop it, the thread could not be joined.
    if (stop_ >= 0)
        thread_ = std::thread([this] { run(); });
}

Watchdog::~Watchdog() {
    if (!thread_.joinable())
        return;
    // The count stays in the eventfd until read, so a stop written before the thread reaches poll
    // still wakes it.
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(stop_, &one, sizeof one);
    thread_.join();
    ::close(stop_);
}

void Watchdog::run() {
    FreezeWatch watch(MainLoopPulse::now());
    for (;;) {
        const auto verdict = watch.look(MainLoopPulse::now(), pulse_.lastPass());
        if (verdict.wake)
            pulse_.wake();
        // Before end(), which never returns: a freeze found in the same look still reaches the
        // log.
        report(verdict);
        if (verdict.end)
            end(watch.frozenFor(MainLoopPulse::now()));
        switch (waitUntil(verdict.nextLook)) {
        case Woken::stop:
            return;
        case Woken::signal:
            // Only noted here; the look at the top of the loop decides whether to end.
            watch.endAsked(MainLoopPulse::now());
            break;
        case Woken::timeout:
            break;
        }
    }
}

void Watchdog::report(const FreezeWatch::Verdict& verdict) const {
    if (verdict.froze) {
        writeSystemLog(FreezeWatch::frozeLine(*verdict.froze));
        int depth = 0;
        for (const std::string& frame : stack_.capture(FreezeWatch::answerWithin))
            writeSystemLog(FreezeWatch::stackLine(depth++, frame));
    }
    if (verdict.thawed)
        writeSystemLog(FreezeWatch::thawedLine(*verdict.thawed));
}

Watchdog::Woken Watchdog::waitUntil(double time) const {
    pollfd woken[2] = {{stop_, POLLIN, 0}, {signals_.watchFd(), POLLIN, 0}};
    // A time already past gives 0, so poll returns at once. Rounding up turns 0.4 ms into 1; cut
    // to 0, the loop would spin until the time came.
    const double left = std::max(time - MainLoopPulse::now(), 0.0);
    // An interrupted wait counts as a timeout: the watch looks again, a little early.
    if (::poll(woken, signals_.watchFd() >= 0 ? 2 : 1, int(std::ceil(left * 1000))) <= 0)
        return Woken::timeout;
    // Looked at first, so a stop wins over a signal that came with it.
    if (woken[0].revents)
        return Woken::stop;
    // Reading sets the count back to 0, else every later poll would return at once. Signals that
    // came close together count as one.
    std::uint64_t count;
    [[maybe_unused]] auto got = ::read(signals_.watchFd(), &count, sizeof count);
    return Woken::signal;
}

void Watchdog::end(std::optional<double> frozenFor) const {
    const int signal = signals_.lastSignal();
    writeSystemLog(FreezeWatch::endLine(signalName(signal), frozenFor, snapshot_.save()));
    // Ended as the signal itself would have, had nothing caught it.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    // A blocked signal would stay pending after raise(). Should the process outlive it, _exit
    // gives the shell's status for that signal: 143 for SIGTERM, 15.
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

} // namespace mewlark::qt
