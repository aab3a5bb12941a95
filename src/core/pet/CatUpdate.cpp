#include "pet/BehaviourTuning.h"
#include "pet/Cat.h"
#include "pet/CatMath.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {

bool tracksPointerSide(CatState state) {
    switch (state) {
    case CatState::waking:
    case CatState::idle:
    case CatState::watching:
    case CatState::ignoring:
    case CatState::walking:
    case CatState::running:
        return true;
    default:
        return false;
    }
}

bool travelling(CatState state) {
    return state == CatState::walking || state == CatState::running;
}

bool napsWhenPaused(CatState state) {
    switch (state) {
    case CatState::sleeping:
    case CatState::waking:
    case CatState::held:
    case CatState::eating:
    case CatState::mischief:
        return false;
    default:
        return true;
    }
}

} // namespace

void Cat::update(double dt, Point mouseNow) {
    clock += dt;
    stateTime += dt;
    pounceCooldown -= dt;
    boopCooldown -= dt;

    const Vector moved = mouseNow - mouse;
    const double inverse = 1 / std::max(dt, 0.001);
    mouseVel = {Pointer::newWeight * moved.dx * inverse + Pointer::keptWeight * mouseVel.dx,
                Pointer::newWeight * moved.dy * inverse + Pointer::keptWeight * mouseVel.dy};
    mouseSpeed = length(mouseVel);
    mouse = mouseNow;
    stillTime = length(moved) > Pointer::stillJitter ? 0 : stillTime + dt;

    if (!goal && tracksPointerSide(state)) {
        const double deadZone = Pointer::deadZone * s();
        if (mouse.x > pos.x + deadZone)
            side = 1;
        else if (mouse.x < pos.x - deadZone)
            side = -1;
        if (!travelling(state))
            facing = side;
    }

    const Point aim = goal ? *goal : target(mouse);
    const Vector offset = aim - pos;
    const double dist = length(offset);

    lift = tilt = pawJab = 0;
    randomMeowCountdown(dt);
    moodBubbleCountdown(dt);
    if (paused_ && !goal && napsWhenPaused(state))
        enter(CatState::sleeping, 0);

    switch (state) {
    case CatState::sleeping:
        sleepingRule(dt);
        break;
    case CatState::waking:
        wakingRule();
        break;
    case CatState::idle:
    case CatState::watching:
        restingRule(dt, dist);
        break;
    case CatState::ignoring:
        ignoringRule(dist);
        break;
    case CatState::walking:
    case CatState::running:
        travellingRule(dt, offset, dist);
        break;
    case CatState::crouching:
        crouchingRule(dt);
        break;
    case CatState::pouncing:
        pouncingRule();
        break;
    case CatState::booping:
        boopingRule();
        break;
    case CatState::happy:
        happyRule();
        break;
    case CatState::held:
        heldRule();
        break;
    case CatState::eating:
        eatingRule();
        break;
    case CatState::mischief:
        mischiefRule(dt);
        break;
    }

    springStep(dt);
    stepParticles(dt);
}

void Cat::sleepingRule(double dt) {
    pose = Pose::sleep;
    sleepLetters(dt);
    if (paused_)
        return;
    // Measured in plain points: a pet of any size wakes for the same hand movement.
    if (length(mouse - sleepMouse) > Rest::wakeDistance)
        enter(CatState::waking, Rest::wakingTime);
}

void Cat::wakingRule() {
    pose = Pose::watch;
    const double progress = stateLimit > 0 ? std::min(stateTime / stateLimit, 1.0) : 1.0;
    lift = Rest::wakeHop * s() * std::sin(pi * progress);
    if (stateTime >= stateLimit) {
        bounce(Rest::wokenBounce);
        state = CatState::watching;
        stateTime = stateLimit = 0;
    }
}

void Cat::restingRule(double dt, double dist) {
    pose = state == CatState::idle ? Pose::idle : Pose::watch;
    vel = {};
    const double scale = s();
    if (goal) {
        enter(goalRun ? CatState::running : CatState::walking, 0);
    } else if (!parked_ && dist > Chase::startBeyond * scale) {
        chaseOrIgnore(dist);
    } else if (stillTime > (gameMode_ ? Boop::gameStillFor : Boop::stillFor) &&
               dist < Boop::within * scale && boopCooldown <= 0 &&
               length(mouse - pawPoint()) < Boop::reach * scale) {
        enter(CatState::booping, Boop::duration);
    } else if (!gameMode_ &&
               stillTime > (moods_.tired ? Rest::tiredSleepAfter : Rest::sleepAfter)) {
        enter(CatState::sleeping, 0);
    } else if (state == CatState::watching && stillTime > Rest::idleAfter) {
        enter(CatState::idle, 0);
    } else {
        fidgetIn -= dt;
        if (fidgetIn <= 0) {
            fidgetIn = random_.uniform(Rest::fidgetFrom, Rest::fidgetTo);
            bounce(random_.uniform(Rest::fidgetBounceFrom, Rest::fidgetBounceTo));
        }
    }
}

void Cat::chaseOrIgnore(double dist) {
    const double ignoreChance = gameMode_    ? 0
                                : moods_.sad ? Chase::sadIgnoreChance
                                             : Chase::ignoreChance;
    if (random_.uniform(0, 1) < ignoreChance) {
        enter(CatState::ignoring, random_.uniform(Chase::ignoreFrom, Chase::ignoreTo));
        return;
    }
    setOff(dist);
    bounce(Chase::setOffBounce);
}

void Cat::setOff(double dist) {
    enter(dist > Chase::runBeyond * s() ? CatState::running : CatState::walking, 0);
}

void Cat::ignoringRule(double dist) {
    pose = Pose::idle;
    if (stateTime < stateLimit)
        return;
    if (goal || dist > Chase::startBeyond * s())
        setOff(dist);
    else
        enter(CatState::watching, 0);
}

void Cat::travellingRule(double dt, Vector offset, double dist) {
    const double scale = s();
    if (goal) {
        state =
            goalRun || dist > Chase::goalRunBeyond * scale ? CatState::running : CatState::walking;
    } else if (state == CatState::running && dist < Chase::slowDownWithin * scale &&
               mouseSpeed < Chase::slowPointer) {
        state = CatState::walking;
    } else if (state == CatState::walking &&
               (dist > Chase::speedUpBeyond * scale || mouseSpeed > Chase::fastPointer)) {
        state = CatState::running;
    }

    steer(dt, offset, dist);
    animateGait(dt);

    if (goal) {
        if (dist < Chase::arriveWithin * scale) {
            pos = *goal;
            goal.reset();
            vel = {};
            bounce(Chase::arriveBounce);
            enter(CatState::watching, 0);
            auto arrived = std::move(onArrive);
            onArrive = nullptr;
            if (arrived)
                arrived();
        }
        return;
    }
    if (dist < Chase::arriveWithin * scale && length(vel) < Chase::settleSpeed) {
        bounce(Chase::settleBounce);
        enter(CatState::watching, 0);
    } else if (parked_) {
        enter(CatState::watching, 0);
    } else if (pounceCooldown <= 0 && mouseSpeed > Pounce::pointerSpeed &&
               dist > Pounce::nearest * scale && dist < Pounce::farthest * scale) {
        const double perSecond = gameMode_    ? Pounce::gameRate
                                 : moods_.sad ? Pounce::sadRate
                                              : Pounce::rate;
        if (random_.uniform(0, 1) < perSecond * dt)
            enter(CatState::crouching, Pounce::crouchTime);
    }
}

void Cat::crouchingRule(double dt) {
    pose = Pose::watch;
    vel = {Pounce::crouchSlide * vel.dx, Pounce::crouchSlide * vel.dy};
    pos = pos + Vector{dt * vel.dx, dt * vel.dy};
    squash = Pounce::crouchSquash +
             Pounce::crouchQuiver * std::sin(Pounce::crouchQuiverRate * stateTime);
    squashVel = 0;
    if (stateTime >= stateLimit)
        startLeap();
}

void Cat::pouncingRule() {
    pose = Pose::pounce;
    leapArc();
    if (stateTime < leapTime)
        return;
    vel = {};
    bounce(Pounce::landingBounce);
    pounceCooldown = gameMode_ ? random_.uniform(Pounce::gameCooldownFrom, Pounce::gameCooldownTo)
                               : random_.uniform(Pounce::cooldownFrom, Pounce::cooldownTo);
    landCatch(Pounce::catchRadius);
}

void Cat::boopingRule() {
    pose = Pose::boop;
    pawJab = Boop::jab * s() * std::sin(pi * std::min(Boop::jabRate * stateTime, 1.0));
    if (stateTime < stateLimit)
        return;
    boopCooldown = gameMode_ ? random_.uniform(Boop::gameCooldownFrom, Boop::gameCooldownTo)
                             : random_.uniform(Boop::cooldownFrom, Boop::cooldownTo);
    landCatch(Boop::catchRadius);
}

// The catch is judged from where the pointer is now, not where the leap was aimed.
void Cat::landCatch(double radius) {
    if (length(mouse - pawPoint()) < radius * s()) {
        if (listener_.onCatch)
            listener_.onCatch();
        enter(CatState::happy, gameMode_ ? Joy::gameCaughtTime : Joy::caughtTime);
    } else {
        enter(CatState::watching, 0);
    }
}

void Cat::happyRule() {
    pose = Pose::caught;
    lift = Joy::hop * s() * std::abs(std::sin(Joy::hopRate * stateTime));
    if (stateTime >= stateLimit) {
        state = CatState::watching;
        stateTime = stateLimit = 0;
    }
}

void Cat::heldRule() {
    pose = Pose::pounce;
    pos = mouse + Vector{-grabOffset.dx, -grabOffset.dy};
    if (std::abs(mouseVel.dx) > Held::turnSpeed)
        facing = mouseVel.dx > 0 ? 1 : -1;
    tilt = std::clamp(-Held::dragTilt * std::abs(mouseVel.dx), -Held::maxTilt, Held::maxTilt) +
           Held::wobble * std::sin(Held::wobbleRate * clock);
    squash = Held::squash;
    squashVel = 0;
}

} // namespace mewlark
