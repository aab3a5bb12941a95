#include "TerminationSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mewlark::qt {

namespace {

constexpr int handled[] = {SIGTERM, SIGINT, SIGHUP};
// Never closed: a signal may come at any moment until the process is gone.
int signalPipe[2] = {-1, -1};
int watchWake = -1;
std::atomic<int> latest{0};
static_assert(std::atomic<int>::is_always_lock_free, "read and written by a signal handler");

void onSignal(int signal) {
    // Only async-signal-safe work here: wake the event loop through the pipe, and the watch.
    const int savedErrno = errno;
    latest.store(signal);
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(signalPipe[1], &byte, 1);
    const std::uint64_t one = 1;
    if (watchWake >= 0)
        written = ::write(watchWake, &one, sizeof one);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    if (watchWake < 0)
        watchWake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, &app, [&app] {
        char byte;
        [[maybe_unused]] auto got = ::read(signalPipe[0], &byte, 1);
        // exit(), not quit(): it leaves every running event loop, a dialog's too.
        app.exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : handled)
        sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    for (int signal : handled)
        std::signal(signal, SIG_DFL);
}

int TerminationSignals::watchFd() const {
    return watchWake;
}

int TerminationSignals::lastSignal() const {
    return latest.load();
}

} // namespace mewlark::qt
