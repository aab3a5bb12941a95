/*
 * Moves the pet and sets the body carriage that goes with the movement. On the ground, steer
 * updates velocity and position, and animateGait turns that speed into steps. For a jump,
 * startLeap fixes the flight once and leapArc then follows it by stateTime_. Gait and takeoff both
 * write look_.squash, which springStep draws back towards 1.
 */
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
    return scale / tuning::Gait::tunedSize;
}
} // namespace

void Cat::steer(double dt, Vector offset, double dist) {
    const bool running = state_ == CatState::running;
    const double vmax = spd() * (running ? tuning::Gait::runSpeed : tuning::Gait::walkSpeed) *
                        std::max(sizeFactor(s()), tuning::Gait::smallestSpeedFactor);
    // The wanted speed shrinks with the distance left, so the pet slows down as it arrives.
    const double speed = std::min(tuning::Gait::approach * dist, vmax);
    // Almost on the target the direction is zero, which avoids dividing by a tiny distance and
    // makes the pet brake.
    const Vector direction = dist > 0.01 ? Vector{offset.dx / dist, offset.dy / dist} : Vector{};
    // Capped at 1, so a long frame reaches the wanted velocity at most and cannot overshoot it.
    const double k =
        std::min((running ? tuning::Gait::runSteer : tuning::Gait::walkSteer) * dt, 1.0);
    vel_.dx += k * (speed * direction.dx - vel_.dx);
    vel_.dy += k * (speed * direction.dy - vel_.dy);
    pos_ = pos_ + Vector{dt * vel_.dx, dt * vel_.dy};
    // Slower sideways drift keeps the old facing, so the pet does not flip back and forth.
    if (std::abs(vel_.dx) > tuning::Gait::turnSpeed)
        look_.facing = vel_.dx > 0 ? 1 : -1;
}

void Cat::animateGait(double dt) {
    const double scale = s();
    const double speed = length(vel_);
    const double rateFactor = std::max(sizeFactor(scale), tuning::Gait::smallestRateFactor);
    if (state_ == CatState::running) {
        phase_ +=
            std::max(tuning::Gait::slowestRun, speed) * dt / tuning::Gait::runStride / rateFactor;
        // One stride runs w from 0 to 2: airborne below 1, on the ground after. A phase_ of pi / 2
        // gives w = 0.5, the top of the bound with no tilt.
        const double w = std::fmod(phase_, 2 * pi) / pi;
        if (w < 1) {
            look_.pose = Pose::run;
            look_.lift = tuning::Gait::runLift * scale * std::sin(pi * w);
            look_.tilt = tuning::Gait::runTilt * (0.5 - w);
        } else {
            look_.pose = Pose::walk;
            look_.lift = 0;
            look_.tilt = tuning::Gait::strideTilt;
            // Taking the minimum keeps a body that is already flatter as it is.
            if (w - 1 < tuning::Gait::touchdown)
                look_.squash = std::min(look_.squash, tuning::Gait::touchdownSquash);
        }
    } else {
        phase_ += speed * dt / tuning::Gait::walkStride / rateFactor;
        look_.pose = Pose::walk;
        look_.lift = tuning::Gait::walkLift * scale * std::abs(std::sin(phase_));
        look_.tilt = tuning::Gait::walkTilt * std::sin(phase_);
    }
}

void Cat::startLeap() {
    const Point predicted =
        mouse_ + Vector{tuning::Leap::lead * mouseVel_.dx, tuning::Leap::lead * mouseVel_.dy};
    look_.facing = side_ = predicted.x > pos_.x ? 1 : -1;
    flight_.from = pos_;
    // Aimed ahead of a fast pointer, the leap could end far off every screen.
    flight_.to = screens_.nearestTo(target(predicted));
    const double distance = length(flight_.to - flight_.from);
    // Four times the speed setting halves the flight time.
    flight_.time = (distance / tuning::Leap::pace + tuning::Leap::baseTime) / std::sqrt(spd());
    flight_.height = (tuning::Leap::heightPerDistance * distance + tuning::Leap::baseHeight) *
                     std::max(sizeFactor(s()), tuning::Leap::smallestSizeFactor);
    look_.squash = tuning::Leap::takeoffSquash;
    squashVel_ = 0;
    state_ = CatState::pouncing;
    // leapArc reads stateTime_ as the time since takeoff, so it has to start from zero.
    stateTime_ = stateLimit_ = 0;
}

void Cat::leapArc() {
    const double t = std::min(stateTime_ / flight_.time, 1.0);
    // Slow at both ends: t = 0.25 covers 0.125 of the track, t = 0.75 covers 0.875.
    const double ease = t < 0.5 ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    const Vector track = flight_.to - flight_.from;
    pos_ = flight_.from + Vector{ease * track.dx, ease * track.dy};
    look_.lift = flight_.height * 4 * t * (1 - t);
    look_.tilt = tuning::Leap::tilt * (0.5 - t);
}

void Cat::springStep(double dt) {
    const StateAllows& allowed = CatStates::allows(state_);
    if (allowed.holdsTheBody)
        return;
    if (allowed.breath != Breath::none) {
        const double breathingRate = allowed.breath == Breath::asleep
                                         ? tuning::Body::sleepBreathing
                                         : tuning::Body::awakeBreathing;
        const double breath = 1 + tuning::Body::breathDepth * std::sin(breathingRate * clock_);
        look_.squash += (breath - look_.squash) * std::min(tuning::Body::breathEase * dt, 1.0);
    }
    // The velocity is updated first and the new value then moves the squash; this order keeps the
    // spring steadier than the reverse.
    squashVel_ +=
        (tuning::Body::stiffness * (1 - look_.squash) - tuning::Body::damping * squashVel_) * dt;
    look_.squash = std::clamp(look_.squash + squashVel_ * dt, tuning::Body::minSquash,
                              tuning::Body::maxSquash);
}

} // namespace mewlark
