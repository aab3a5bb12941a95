#include "app/AppDelegate.h"

#include <cmath>

namespace mewlark {

void AppDelegate::frame() {
    const double now = platform.clock.monotonicSeconds();
    if (!hidden) {
        lastTick = std::max(lastTick, now - pacer.catchUpLimit(maxFrameTime));
        for (int missed = FramePacer::missedSteps(now - lastTick); missed > 0; --missed)
            stepTo(lastTick + FramePacer::step);
    }
    stepTo(now);
    pacer.plan(sceneMovesQuickly(), now);
}

void AppDelegate::pointerMoved() {
    pacer.pointerMoved(platform.clock.monotonicSeconds());
}

bool AppDelegate::sceneMovesQuickly() const {
    if (hidden)
        return false;
    switch (cat->state) {
    case CatState::idle:
    case CatState::watching:
    case CatState::ignoring:
    case CatState::sleeping:
        break;
    default:
        return true;
    }
    // A bounce springs back within half a second; the breath alone is far slower.
    constexpr double springAtRest = 0.2;
    return cat->goal || cat->activity || std::abs(cat->squashVel) > springAtRest;
}

} // namespace mewlark
