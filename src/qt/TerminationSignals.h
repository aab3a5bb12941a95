#pragma once

#include <QApplication>
#include <QSocketNotifier>
#include <memory>

namespace mewlark::qt {

// Turns SIGTERM, SIGINT and SIGHUP (the session ending) into an orderly quit, so the care state
// is saved on the way out. Also ends a modal dialog's loop, such as the launch alert's.
class TerminationSignals {
  public:
    explicit TerminationSignals(QApplication& app);
    ~TerminationSignals();

  private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace mewlark::qt
