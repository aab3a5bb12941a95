#pragma once

#include "geometry/Geometry.h"
#include "platform/Clock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <mutex>
#include <optional>

namespace mewlark::qt {

// Hands the desktop side's newest pointer position from the D-Bus thread, where its calls are
// taken, to the frames. Each call's answer waits here until a frame takes the position: the
// desktop side sends its next position only then. While the frames read the pointer at each,
// positions wait for them quietly; otherwise the frames must be woken for one.
class PointerMailbox {
  public:
    explicit PointerMailbox(const Clock& clock) : clock_(clock) {}

    // While frames ask ahead, they come at least this often.
    static constexpr double framesAtLeastEvery = 2.0 / 60;

    // The answer to a call, to be sent on the connection that the call came by.
    struct Answer {
        QDBusConnection bus;
        QDBusMessage message;
    };

    // From the D-Bus thread: the newest position and the answer to its call, if it wants one.
    // The call held before is answered at once: no more than one answer is ever held. True when
    // the frames must be woken for it, once until they take it.
    bool post(Point desktop, std::optional<Answer> answer);
    // From the frames: the position posted since the last take, its call answered.
    std::optional<Point> take();
    // From the frames: the next frame reads the pointer, as frames do while it moves.
    void frameWillRead();

  private:
    void answerHeldCall();

    const Clock& clock_;
    std::mutex mutex_;
    std::optional<Point> newest_;
    std::optional<Answer> heldAnswer_;
    double readsUntil_ = 0;
    bool wakeSent_ = false;
};

} // namespace mewlark::qt
