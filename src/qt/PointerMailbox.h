#pragma once

#include "app/FramePacer.h"
#include "geometry/Geometry.h"
#include "platform/Clock.h"

#include <functional>
#include <optional>

namespace mewlark::qt {

// Hands the desktop side's newest pointer position to the frames. While the frames read the
// pointer at each, positions wait for them quietly; otherwise the frames must be woken for one.
class PointerMailbox {
  public:
    explicit PointerMailbox(const Clock& clock) : clock_(clock) {}

    // While frames ask ahead, they come at least this often: every step, or one step late.
    static constexpr double framesAtLeastEvery = 2 * FramePacer::step;

    // Called at each take, before the position is handed over: the poster reads what has come
    // and answers the call it holds, which lets the desktop side send its next position.
    std::function<void()> onTake;

    // The newest position. True when the frames must be woken for it, once until they take it.
    bool post(Point desktop);
    // The position posted since the last take.
    std::optional<Point> take();
    // The next frame reads the pointer, as frames do while it moves.
    void frameWillRead();
    // True while frames read the pointer at each.
    bool framesRead() const;

  private:
    const Clock& clock_;
    std::optional<Point> newest_;
    double readsUntil_ = 0;
    bool wakeSent_ = false;
};

} // namespace mewlark::qt
