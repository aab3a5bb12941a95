#include "pet/Cat.h"
#include "pet/CatMath.h"
#include "pet/MotionTuning.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {
// Speeds and gait rates are tuned at the default size; smaller pets are not slowed in
// proportion, or the smallest size would crawl.
double sizeFactor(double scale) {
    return scale / Gait::tunedSize;
}
} // namespace

void Cat::steer(double dt, Vector offset, double dist) {
    const bool running = state == CatState::running;
    const double vmax = spd() * (running ? Gait::runSpeed : Gait::walkSpeed) *
                        std::max(sizeFactor(s()), Gait::smallestSpeedFactor);
    const double speed = std::min(Gait::approach * dist, vmax);
    const Vector direction = dist > 0.01 ? Vector{offset.dx / dist, offset.dy / dist} : Vector{};
    const double k = std::min((running ? Gait::runSteer : Gait::walkSteer) * dt, 1.0);
    vel.dx += k * (speed * direction.dx - vel.dx);
    vel.dy += k * (speed * direction.dy - vel.dy);
    pos = pos + Vector{dt * vel.dx, dt * vel.dy};
    if (std::abs(vel.dx) > Gait::turnSpeed)
        facing = vel.dx > 0 ? 1 : -1;
}

void Cat::animateGait(double dt) {
    const double scale = s();
    const double speed = length(vel);
    const double rateFactor = std::max(sizeFactor(scale), Gait::smallestRateFactor);
    if (state == CatState::running) {
        phase += std::max(Gait::slowestRun, speed) * dt / Gait::runStride / rateFactor;
        const double w = std::fmod(phase, 2 * pi) / pi;
        if (w < 1) {
            pose = Pose::run;
            lift = Gait::runLift * scale * std::sin(pi * w);
            tilt = Gait::runTilt * (0.5 - w);
        } else {
            pose = Pose::walk;
            lift = 0;
            tilt = Gait::strideTilt;
            if (w - 1 < Gait::touchdown)
                squash = std::min(squash, Gait::touchdownSquash);
        }
    } else {
        phase += speed * dt / Gait::walkStride / rateFactor;
        pose = Pose::walk;
        lift = Gait::walkLift * scale * std::abs(std::sin(phase));
        tilt = Gait::walkTilt * std::sin(phase);
    }
}

void Cat::startLeap() {
    const Point predicted = mouse + Vector{Leap::lead * mouseVel.dx, Leap::lead * mouseVel.dy};
    facing = side = predicted.x > pos.x ? 1 : -1;
    leapFrom = pos;
    // Aimed ahead of a fast pointer, the leap could end far off every screen.
    leapTo = screens_.nearestTo(target(predicted));
    const double distance = length(leapTo - leapFrom);
    leapTime = (distance / Leap::pace + Leap::baseTime) / std::sqrt(spd());
    leapHeight = (Leap::heightPerDistance * distance + Leap::baseHeight) *
                 std::max(sizeFactor(s()), Leap::smallestSizeFactor);
    squash = Leap::takeoffSquash;
    squashVel = 0;
    state = CatState::pouncing;
    stateTime = stateLimit = 0;
}

void Cat::leapArc() {
    const double t = std::min(stateTime / leapTime, 1.0);
    const double ease = t < 0.5 ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    const Vector track = leapTo - leapFrom;
    pos = leapFrom + Vector{ease * track.dx, ease * track.dy};
    lift = leapHeight * 4 * t * (1 - t);
    tilt = Leap::tilt * (0.5 - t);
}

void Cat::springStep(double dt) {
    double breathingRate = 0;
    switch (state) {
    case CatState::crouching:
    case CatState::eating:
    case CatState::mischief:
        return;
    case CatState::idle:
    case CatState::watching:
    case CatState::ignoring:
        breathingRate = Body::awakeBreathing;
        break;
    case CatState::sleeping:
        breathingRate = Body::sleepBreathing;
        break;
    default:
        break;
    }
    if (breathingRate > 0) {
        const double breath = 1 + Body::breathDepth * std::sin(breathingRate * clock);
        squash += (breath - squash) * std::min(Body::breathEase * dt, 1.0);
    }
    squashVel += (Body::stiffness * (1 - squash) - Body::damping * squashVel) * dt;
    squash = std::clamp(squash + squashVel * dt, Body::minSquash, Body::maxSquash);
}

} // namespace mewlark
