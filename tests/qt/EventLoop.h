#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <functional>

namespace mewlark::qt {

// Lets the event loop run until done(), or until a generous while has passed: what is awaited may
// come from another thread or process on a busy machine.
inline bool processEventsUntil(const std::function<bool()>& done) {
    const QDeadlineTimer patience(10'000);
    while (!done() && !patience.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return done();
}

} // namespace mewlark::qt
