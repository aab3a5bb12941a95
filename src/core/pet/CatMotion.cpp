#include "pet/Cat.h"
#include "pet/CatMath.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {
// Speeds and gait rates are tuned at the default size 0.6; smaller pets are not slowed in
// proportion, or the smallest size would crawl.
double sizeFactor(double scale) {
    return scale / 0.6;
}
} // namespace

void Cat::steer(double dt, Vector offset, double dist) {
    const bool running = state == CatState::running;
    const double vmax = spd() * (running ? 520 : 170) * std::max(sizeFactor(s()), 0.75);
    const double speed = std::min(4.5 * dist, vmax);
    const Vector direction = dist > 0.01 ? Vector{offset.dx / dist, offset.dy / dist} : Vector{};
    const double k = std::min((running ? 5 : 7) * dt, 1.0);
    vel.dx += k * (speed * direction.dx - vel.dx);
    vel.dy += k * (speed * direction.dy - vel.dy);
    pos = pos + Vector{dt * vel.dx, dt * vel.dy};
    if (std::abs(vel.dx) > 25)
        facing = vel.dx > 0 ? 1 : -1;
}

void Cat::animateGait(double dt) {
    const double scale = s();
    const double speed = length(vel);
    const double rateFactor = std::max(sizeFactor(scale), 0.4);
    if (state == CatState::running) {
        phase += std::max(200.0, speed) * dt / 17 / rateFactor;
        const double w = std::fmod(phase, 2 * pi) / pi;
        if (w < 1) {
            pose = Pose::run;
            lift = 11 * scale * std::sin(pi * w);
            tilt = 5 * (0.5 - w);
        } else {
            pose = Pose::walk;
            lift = 0;
            tilt = -1.5;
            if (w - 1 < 0.15)
                squash = std::min(squash, 0.94);
        }
    } else {
        phase += speed * dt / 16 / rateFactor;
        pose = Pose::walk;
        lift = 3 * scale * std::abs(std::sin(phase));
        tilt = 1.8 * std::sin(phase);
    }
}

void Cat::startLeap() {
    const Point predicted = mouse + Vector{0.22 * mouseVel.dx, 0.22 * mouseVel.dy};
    facing = side = predicted.x > pos.x ? 1 : -1;
    leapFrom = pos;
    // Aimed ahead of a fast pointer, the leap could end far off every screen.
    leapTo = screens.nearestTo(target(predicted));
    const double distance = length(leapTo - leapFrom);
    leapTime = (distance / 1800 + 0.32) / std::sqrt(spd());
    leapHeight = (0.3 * distance + 30) * std::max(sizeFactor(s()), 0.6);
    squash = 1.12;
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
    tilt = 18 * (0.5 - t);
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
        breathingRate = 2.6;
        break;
    case CatState::sleeping:
        breathingRate = 1.6;
        break;
    default:
        break;
    }
    if (breathingRate > 0) {
        const double breath = 1 + 0.012 * std::sin(breathingRate * clock);
        squash += (breath - squash) * std::min(6 * dt, 1.0);
    }
    squashVel += (260 * (1 - squash) - 14 * squashVel) * dt;
    squash = std::clamp(squash + squashVel * dt, 0.75, 1.25);
}

} // namespace mewlark
