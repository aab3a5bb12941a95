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
    pacer.plan(scene(), now);
}

void AppDelegate::pointerMoved() {
    pacer.pointerMoved(platform.clock.monotonicSeconds());
}

void AppDelegate::catchUpWithThePointer() {
    // Between slow frames the pointer may have reached the pet unseen (synthesised input makes
    // no motion events): let the pet see it first, as it would have at sixty frames a second.
    const double now = platform.clock.monotonicSeconds();
    pacer.pointerMoved(now);
    if (now - lastTick >= FramePacer::step)
        frame();
}

FramePacer::Scene AppDelegate::scene() const {
    using Scene = FramePacer::Scene;
    if (hidden)
        return Scene::resting;
    // A bounce springs back within half a second; the breath alone is far slower.
    constexpr double springAtRest = 0.2;
    if (cat->goal || cat->activity || std::abs(cat->squashVel) > springAtRest ||
        (props->changing() && !props->onlySnowMoving()))
        return Scene::moving;
    const bool drifting = props->onlySnowMoving() || laserActive();
    switch (cat->state) {
    case CatState::idle:
    case CatState::watching:
    case CatState::ignoring:
    case CatState::sleeping:
        return drifting ? Scene::drifting : Scene::resting;
    case CatState::booping:
    case CatState::happy:
        return drifting ? Scene::drifting : Scene::stirring;
    default:
        return Scene::moving;
    }
}

} // namespace mewlark
