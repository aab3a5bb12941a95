#include "pet/BehaviourTuning.h"
#include "pet/Cat.h"
#include "pet/CatMath.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {
constexpr Color earthColour{0.6, 0.45, 0.3};
constexpr Color fluffColour = Color::grey(0.85);

// Each script's timeline in seconds from its start, and its moves (look_.lift and paw scaled).
namespace Eating {
// Without an eating picture the pet nods between two poses instead.
constexpr double nodPeriod = 0.5;
constexpr double spriteSquash = 0.97;
constexpr double nodSquash = 0.95;
constexpr double chomp = 0.04;
constexpr double chompRate = 12;
// Crumbs fall on one step in so many.
constexpr double crumbStep = 0.1;
constexpr long long crumbEvery = 7;
constexpr int hearts = 4;
} // namespace Eating

namespace Toilet {
constexpr double squatFrom = 0.4;
constexpr double scratchFrom = 2.3;
constexpr double squash = 0.86;
constexpr double strain = 0.01;
constexpr double strainRate = 40;
constexpr double turnEvery = 0.3;
constexpr double dustStep = 0.05;
constexpr long long dustEvery = 3;
} // namespace Toilet

namespace TailChase {
constexpr double spinFor = 2.5;
constexpr double poseFlip = 0.09;
constexpr double turnFlip = 0.18;
constexpr double swipe = 10;
constexpr double hop = 6;
constexpr double spinRate = 18;
constexpr double tilt = 14;
constexpr double tiltRate = 9;
constexpr double dizzyTilt = 6;
constexpr double dizzyRate = 6;
} // namespace TailChase

// Knocking a thing off: a stare, pats that grow harder, then the caught look_.pose.
namespace Knock {
constexpr double patFrom = 1.2;
constexpr double hardFrom = 2.2;
constexpr double knockAt = 2.4;
constexpr double patUntil = 2.7;
constexpr double softPat = 7;
constexpr double hardPat = 16;
// A pat reaches full stretch in 1 / patRate seconds, once every patEvery.
constexpr double patRate = 4;
constexpr double patEvery = 0.5;
} // namespace Knock

// Hopping onto a thing, then tugging at it.
namespace HopOn {
constexpr double hopTime = 0.45;
constexpr double hopHeight = 22;
constexpr double tug = 12;
constexpr double tugRate = 22;
constexpr double dustStep = 0.1;
constexpr long long dustEvery = 4;
constexpr double eventBeforeEnd = 0.3;
} // namespace HopOn

namespace Dig {
constexpr double pawFlip = 0.12;
constexpr double squash = 0.92;
constexpr double eventBeforeEnd = 0.4;
} // namespace Dig

namespace Sock {
constexpr double shake = 8;
constexpr double shakeRate = 18;
} // namespace Sock

namespace Bark {
constexpr double poseFlip = 0.35;
constexpr double hop = 5;
constexpr double hopRate = 9;
constexpr double every = 0.75;
// The last barks_ fall silent this long before the end, when the event fires.
constexpr double quietBeforeEnd = 0.4;
} // namespace Bark

// True on the one frame on which the activity_ time first reaches the threshold. Testing a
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
    const double t = stateTime_;
    const bool hasEatSprite = pack_->sprites[Pose::eat] != nullptr;
    if (hasEatSprite)
        look_.pose = Pose::eat;
    else
        look_.pose =
            std::fmod(t, Eating::nodPeriod) < Eating::nodPeriod / 2 ? Pose::watch : Pose::idle;
    look_.squash = (hasEatSprite ? Eating::spriteSquash : Eating::nodSquash) +
                   Eating::chomp * std::abs(std::sin(Eating::chompRate * t));
    squashVel_ = 0;
    if (wholeSteps(t, Eating::crumbStep) % Eating::crumbEvery == 0)
        crumb();
    if (t >= Activities::eatingTime) {
        spawnHearts(Eating::hearts);
        bubble("nom!");
        finishActivity();
    }
}

void Cat::mischiefRule(double dt) {
    const double t = stateTime_;
    const double L = stateLimit_;
    if (activity_)
        activityStep(*activity_, t, L, dt);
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
        if (t < Toilet::squatFrom) {
            look_.pose = Pose::watch;
        } else if (t < Toilet::scratchFrom) {
            look_.pose = pack_->sprites[Pose::squat] ? Pose::squat : Pose::watch;
            look_.squash = Toilet::squash + Toilet::strain * std::sin(Toilet::strainRate * t);
            squashVel_ = 0;
            if (reachedThisFrame(t, dt, Toilet::squatFrom))
                bubble("…");
        } else {
            fireEvent();
            look_.pose = Pose::boop;
            // Scratching to both sides.
            look_.facing = isEven(wholeSteps(t, Toilet::turnEvery)) ? -1 : 1;
            if (wholeSteps(t, Toilet::dustStep) % Toilet::dustEvery == 0)
                dust(earthColour, true);
        }
        break;
    case Activity::tailChase:
        if (t < TailChase::spinFor) {
            look_.pose = isEven(wholeSteps(t, TailChase::poseFlip)) ? Pose::run : Pose::walk;
            look_.facing = isEven(wholeSteps(t, TailChase::turnFlip)) ? 1 : -1;
            look_.pawJab = TailChase::swipe * scale * std::sin(TailChase::spinRate * t);
            look_.lift = TailChase::hop * scale * std::abs(std::sin(TailChase::spinRate * t));
            look_.tilt = TailChase::tilt * std::sin(TailChase::tiltRate * t);
        } else {
            look_.pose = Pose::watch;
            look_.tilt = TailChase::dizzyTilt * std::sin(TailChase::dizzyRate * t);
            if (reachedThisFrame(t, dt, TailChase::spinFor))
                bubble("💫");
        }
        break;
    case Activity::chew:
    case Activity::shredRoll:
    case Activity::unwrap:
        hopOnStep(t, L);
        break;
    case Activity::dig:
        look_.pose = isEven(wholeSteps(t, Dig::pawFlip)) ? Pose::boop : Pose::watch;
        look_.squash = Dig::squash;
        squashVel_ = 0;
        dust(earthColour, true);
        if (t > L - Dig::eventBeforeEnd)
            fireEvent();
        break;
    case Activity::stealSock:
        if (!hoppingOn(t)) {
            look_.pose = Pose::boop;
            look_.tilt = Sock::shake * std::sin(Sock::shakeRate * t);
            fireEvent();
        }
        break;
    case Activity::bark: {
        look_.pose = isEven(wholeSteps(t, Bark::poseFlip)) ? Pose::watch : Pose::boop;
        look_.lift = Bark::hop * scale * std::abs(std::sin(Bark::hopRate * t));
        // Each bark number is shown once, so the count does not depend on the frame rate.
        const long long k = wholeSteps(t, Bark::every);
        if (k != barks_ && t < L - Bark::quietBeforeEnd) {
            barks_ = int(k);
            if (k == 0)
                meow();
            woof();
        }
        if (t > L - Bark::quietBeforeEnd)
            fireEvent();
        break;
    }
    default:
        break;
    }
}

void Cat::knockStep(double t, double dt) {
    const double scale = s();
    if (t < Knock::patFrom) {
        look_.pose = Pose::watch;
        if (t < 1.5 * dt)
            bubble("…");
    } else if (t < Knock::patUntil) {
        look_.pose = Pose::boop;
        // A quarter-second pat every half second; the last ones are harder.
        const double strength = t <= Knock::hardFrom ? Knock::softPat : Knock::hardPat;
        const double sincePat = std::fmod(t - Knock::patFrom, Knock::patEvery);
        look_.pawJab = strength * scale * std::sin(pi * std::min(Knock::patRate * sincePat, 1.0));
        if (t > Knock::knockAt)
            fireEvent();
    } else {
        look_.pose = Pose::caught;
        look_.lift = tuning::Joy::hop * scale * std::abs(std::sin(tuning::Joy::hopRate * t));
    }
}

bool Cat::hoppingOn(double t) {
    if (t >= HopOn::hopTime)
        return false;
    look_.pose = Pose::pounce;
    look_.lift = HopOn::hopHeight * s() * std::sin(pi * t / HopOn::hopTime);
    return true;
}

void Cat::hopOnStep(double t, double L) {
    if (hoppingOn(t))
        return;
    look_.pose = Pose::boop;
    look_.tilt = HopOn::tug * std::sin(HopOn::tugRate * t);
    if (wholeSteps(t, HopOn::dustStep) % HopOn::dustEvery == 0)
        dust(fluffColour, false);
    if (t > L - HopOn::eventBeforeEnd)
        fireEvent();
}

void Cat::fireEvent() {
    if (activityEventFired_ || !activity_)
        return;
    activityEventFired_ = true;
    if (listener_.onActivityEvent)
        listener_.onActivityEvent(*activity_);
}

void Cat::finishActivity() {
    const std::optional<Activity> ended = activity_;
    activity_.reset();
    barks_ = -1;
    state_ = CatState::watching;
    stateTime_ = 0;
    stateLimit_ = tuning::Rest::lingerAfterDeed;
    if (ended && listener_.onActivityEnd)
        listener_.onActivityEnd(*ended);
}

} // namespace mewlark
