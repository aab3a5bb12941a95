#include "pet/Cat.h"
#include "pet/CatMath.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {
constexpr Color earthColour{0.6, 0.45, 0.3};
constexpr Color fluffColour = Color::grey(0.85);

// True on the one frame on which the activity time first reaches the threshold. Testing a
// window of 1.5 frames after the threshold instead can catch two frames when the summed frame
// times land just past it.
bool reachedThisFrame(double t, double dt, double threshold) {
    return t >= threshold && t - dt < threshold;
}

bool isKnock(Activity deed) {
    return deed == Activity::knockGlass || deed == Activity::knockPen ||
           deed == Activity::knockPlant || deed == Activity::batBauble;
}
} // namespace

void Cat::eatingRule() {
    const double t = stateTime;
    const bool hasEatSprite = pack_->sprites[Pose::eat] != nullptr;
    if (hasEatSprite)
        pose = Pose::eat;
    else
        pose = std::fmod(t, 0.5) < 0.25 ? Pose::watch : Pose::idle;
    squash = (hasEatSprite ? 0.97 : 0.95) + 0.04 * std::abs(std::sin(12 * t));
    squashVel = 0;
    if (wholeSteps(t, 0.1) % 7 == 0)
        crumb();
    if (t >= Activities::eatingTime) {
        spawnHearts(4);
        bubble("nom!");
        finishActivity();
    }
}

void Cat::mischiefRule(double dt) {
    const double t = stateTime;
    const double L = stateLimit;
    if (activity)
        activityStep(*activity, t, L, dt);
    if (t >= L) {
        fireEvent();
        finishActivity();
    }
}

void Cat::activityStep(Activity deed, double t, double L, double dt) {
    const double scale = s();
    if (isKnock(deed)) {
        knockStep(t, dt);
        return;
    }
    switch (deed) {
    case Activity::toilet:
        if (t < 0.4) {
            pose = Pose::watch;
        } else if (t < 2.3) {
            pose = pack_->sprites[Pose::squat] ? Pose::squat : Pose::watch;
            squash = 0.86 + 0.01 * std::sin(40 * t);
            squashVel = 0;
            if (reachedThisFrame(t, dt, 0.4))
                bubble("…");
        } else {
            fireEvent();
            pose = Pose::boop;
            // Scratching to both sides.
            facing = isEven(wholeSteps(t, 0.3)) ? -1 : 1;
            if (wholeSteps(t, 0.05) % 3 == 0)
                dust(earthColour, true);
        }
        break;
    case Activity::tailChase:
        if (t < 2.5) {
            pose = isEven(wholeSteps(t, 0.09)) ? Pose::run : Pose::walk;
            facing = isEven(wholeSteps(t, 0.18)) ? 1 : -1;
            pawJab = 10 * scale * std::sin(18 * t);
            lift = 6 * scale * std::abs(std::sin(18 * t));
            tilt = 14 * std::sin(9 * t);
        } else {
            pose = Pose::watch;
            tilt = 6 * std::sin(6 * t);
            if (reachedThisFrame(t, dt, 2.5))
                bubble("💫");
        }
        break;
    case Activity::chew:
    case Activity::shredRoll:
    case Activity::unwrap:
        hopOnStep(t, L);
        break;
    case Activity::dig:
        pose = isEven(wholeSteps(t, 0.12)) ? Pose::boop : Pose::watch;
        squash = 0.92;
        squashVel = 0;
        dust(earthColour, true);
        if (t > L - 0.4)
            fireEvent();
        break;
    case Activity::stealSock:
        if (!hoppingOn(t)) {
            pose = Pose::boop;
            tilt = 8 * std::sin(18 * t);
            fireEvent();
        }
        break;
    case Activity::bark: {
        pose = isEven(wholeSteps(t, 0.35)) ? Pose::watch : Pose::boop;
        lift = 5 * scale * std::abs(std::sin(9 * t));
        // Each bark number is shown once, so the count does not depend on the frame rate.
        const long long k = wholeSteps(t, 0.75);
        if (k != barks && t < L - 0.4) {
            barks = int(k);
            if (k == 0)
                meow();
            woof();
        }
        if (t > L - 0.4)
            fireEvent();
        break;
    }
    default:
        break;
    }
}

void Cat::knockStep(double t, double dt) {
    const double scale = s();
    if (t < 1.2) {
        pose = Pose::watch;
        if (t < 1.5 * dt)
            bubble("…");
    } else if (t < 2.7) {
        pose = Pose::boop;
        // A quarter-second pat every half second; the last ones are harder.
        const double strength = t <= 2.2 ? 7 : 16;
        pawJab = strength * scale * std::sin(pi * std::min(4 * std::fmod(t - 1.2, 0.5), 1.0));
        if (t > 2.4)
            fireEvent();
    } else {
        pose = Pose::caught;
        lift = 2 * scale * std::abs(std::sin(7 * t));
    }
}

bool Cat::hoppingOn(double t) {
    if (t >= 0.45)
        return false;
    pose = Pose::pounce;
    lift = 22 * s() * std::sin(pi * t / 0.45);
    return true;
}

void Cat::hopOnStep(double t, double L) {
    if (hoppingOn(t))
        return;
    pose = Pose::boop;
    tilt = 12 * std::sin(22 * t);
    if (wholeSteps(t, 0.1) % 4 == 0)
        dust(fluffColour, false);
    if (t > L - 0.3)
        fireEvent();
}

void Cat::fireEvent() {
    if (activityEventFired || !activity)
        return;
    activityEventFired = true;
    if (onActivityEvent)
        onActivityEvent(*activity);
}

void Cat::finishActivity() {
    const std::optional<Activity> ended = activity;
    activity.reset();
    barks = -1;
    state = CatState::watching;
    stateTime = stateLimit = 0;
    if (ended && onActivityEnd)
        onActivityEnd(*ended);
}

} // namespace mewlark
