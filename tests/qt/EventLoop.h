#pragma once

#include <QCoreApplication>
#include <functional>

namespace mewlark::qt {

// Lets the event loop run until done() or a generous number of rounds has passed.
inline bool processEventsUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 1000 && !done(); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace mewlark::qt
