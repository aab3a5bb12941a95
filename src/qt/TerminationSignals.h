#pragma once

#include <QApplication>
#include <QSocketNotifier>
#include <memory>

namespace mewlark::qt {

// Turns SIGTERM and SIGINT into an orderly quit, so the care state is saved on the way out.
class TerminationSignals {
  public:
    explicit TerminationSignals(QApplication& app);
    ~TerminationSignals();

  private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace mewlark::qt
