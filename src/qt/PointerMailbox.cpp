#include "PointerMailbox.h"

#include <utility>

namespace mewlark::qt {

bool PointerMailbox::post(Point desktop, std::optional<Answer> answer) {
    const std::lock_guard lock(mutex_);
    answerHeldCall();
    heldAnswer_ = std::move(answer);
    newest_ = desktop;
    if (wakeSent_ || clock_.monotonicSeconds() < readsUntil_)
        return false;
    wakeSent_ = true;
    return true;
}

std::optional<Point> PointerMailbox::take() {
    const std::lock_guard lock(mutex_);
    answerHeldCall();
    wakeSent_ = false;
    return std::exchange(newest_, std::nullopt);
}

void PointerMailbox::frameWillRead() {
    const double now = clock_.monotonicSeconds();
    const std::lock_guard lock(mutex_);
    readsUntil_ = now + framesAtLeastEvery;
}

void PointerMailbox::answerHeldCall() {
    if (const std::optional<Answer> held = std::exchange(heldAnswer_, std::nullopt))
        held->bus.send(held->message);
}

} // namespace mewlark::qt
