#pragma once

#include <QApplication>
#include <QSocketNotifier>
#include <memory>

namespace mewlark::qt {

// Turns SIGTERM, SIGINT and SIGHUP (the session ending) into an orderly quit, so the care state
// is saved on the way out. Also ends a modal dialog's loop, such as the launch alert's. A stuck
// main thread never takes the quit in, so each signal is also told to a watching thread.
class TerminationSignals {
  public:
    explicit TerminationSignals(QApplication& app);
    ~TerminationSignals();

    // An eventfd that becomes readable at every signal; -1 if it could not be made.
    int watchFd() const;
    // The latest signal that came; 0 before any.
    int lastSignal() const;

  private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace mewlark::qt
