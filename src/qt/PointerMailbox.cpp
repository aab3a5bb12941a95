/*
 * Keeps just the newest position, and asks for a wake only if none is outstanding and no frame is
 * due to read.
 */
#include "PointerMailbox.h"

#include <utility>

namespace mewlark::qt {

bool PointerMailbox::post(Point desktop) {
    newest_ = desktop;
    if (wakeSent_ || framesRead())
        return false;
    wakeSent_ = true;
    return true;
}

std::optional<Point> PointerMailbox::take() {
    // Runs first, so that a position it posts is handed over by this same take.
    if (onTake)
        onTake();
    wakeSent_ = false;
    return std::exchange(newest_, std::nullopt);
}

void PointerMailbox::frameWillRead() {
    readsUntil_ = clock_.monotonicSeconds() + framesAtLeastEvery;
}

bool PointerMailbox::framesRead() const {
    return clock_.monotonicSeconds() < readsUntil_;
}

} // namespace mewlark::qt
