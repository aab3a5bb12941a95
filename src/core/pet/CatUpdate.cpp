#include "packs/PetReach.h"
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
    mouseVel = {0.2 * moved.dx * inverse + 0.8 * mouseVel.dx,
                0.2 * moved.dy * inverse + 0.8 * mouseVel.dy};
    mouseSpeed = length(mouseVel);
    mouse = mouseNow;
    stillTime = length(moved) > 1.5 ? 0 : stillTime + dt;

    if (!goal && tracksPointerSide(state)) {
        const double deadZone = 45 * s();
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
    if (paused && !goal && napsWhenPaused(state))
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
    if (paused)
        return;
    // Measured in plain points: a pet of any size wakes for the same hand movement.
    if (length(mouse - sleepMouse) > 80)
        enter(CatState::waking, 0.55);
}

void Cat::wakingRule() {
    pose = Pose::watch;
    const double progress = stateLimit > 0 ? std::min(stateTime / stateLimit, 1.0) : 1.0;
    lift = 26 * s() * std::sin(pi * progress);
    if (stateTime >= stateLimit) {
        bounce(0.3);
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
    } else if (!parked && dist > 55 * scale) {
        chaseOrIgnore(dist);
    } else if (stillTime > (gameMode ? 0.25 : 0.6) && dist < 35 * scale && boopCooldown <= 0 &&
               length(mouse - pawPoint()) < 45 * scale) {
        enter(CatState::booping, 0.5);
    } else if (!gameMode && stillTime > (tired ? 8 : 25)) {
        enter(CatState::sleeping, 0);
    } else if (state == CatState::watching && stillTime > 5) {
        enter(CatState::idle, 0);
    } else {
        fidgetIn -= dt;
        if (fidgetIn <= 0) {
            fidgetIn = random_.uniform(6, 14);
            bounce(random_.uniform(0.08, 0.2));
        }
    }
}

void Cat::chaseOrIgnore(double dist) {
    const double ignoreChance = gameMode ? 0 : sad ? 0.35 : 0.12;
    if (random_.uniform(0, 1) < ignoreChance) {
        enter(CatState::ignoring, random_.uniform(1.0, 2.4));
        return;
    }
    setOff(dist);
    bounce(0.12);
}

void Cat::setOff(double dist) {
    enter(dist > 280 * s() ? CatState::running : CatState::walking, 0);
}

void Cat::ignoringRule(double dist) {
    pose = Pose::idle;
    if (stateTime < stateLimit)
        return;
    if (goal || dist > 55 * s())
        setOff(dist);
    else
        enter(CatState::watching, 0);
}

void Cat::travellingRule(double dt, Vector offset, double dist) {
    const double scale = s();
    if (goal) {
        state = goalRun || dist > 320 * scale ? CatState::running : CatState::walking;
    } else if (state == CatState::running && dist < 120 * scale && mouseSpeed < 600) {
        state = CatState::walking;
    } else if (state == CatState::walking && (dist > 260 * scale || mouseSpeed > 1100)) {
        state = CatState::running;
    }

    steer(dt, offset, dist);
    animateGait(dt);

    if (goal) {
        if (dist < 10 * scale) {
            pos = *goal;
            goal.reset();
            vel = {};
            bounce(0.12);
            enter(CatState::watching, 0);
            auto arrived = std::move(onArrive);
            onArrive = nullptr;
            if (arrived)
                arrived();
        }
        return;
    }
    if (dist < 10 * scale && length(vel) < 60) {
        bounce(0.15);
        enter(CatState::watching, 0);
    } else if (parked) {
        enter(CatState::watching, 0);
    } else if (pounceCooldown <= 0 && mouseSpeed > 120 && dist > 90 * scale &&
               dist < PetReach::pounce * scale) {
        const double perSecond = gameMode ? 4 : sad ? 0.8 : 1.6;
        if (random_.uniform(0, 1) < perSecond * dt)
            enter(CatState::crouching, 0.24);
    }
}

void Cat::crouchingRule(double dt) {
    pose = Pose::watch;
    vel = {0.8 * vel.dx, 0.8 * vel.dy};
    pos = pos + Vector{dt * vel.dx, dt * vel.dy};
    squash = 0.86 + 0.02 * std::sin(70 * stateTime);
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
    bounce(0.45);
    pounceCooldown = gameMode ? random_.uniform(0.5, 1.1) : random_.uniform(2, 4);
    landCatch(70);
}

void Cat::boopingRule() {
    pose = Pose::boop;
    pawJab = 8 * s() * std::sin(pi * std::min(4 * stateTime, 1.0));
    if (stateTime < stateLimit)
        return;
    boopCooldown = gameMode ? random_.uniform(0.8, 1.5) : random_.uniform(3.5, 6);
    landCatch(50);
}

// The catch is judged from where the pointer is now, not where the leap was aimed.
void Cat::landCatch(double radius) {
    if (length(mouse - pawPoint()) < radius * s()) {
        if (onCatch)
            onCatch();
        enter(CatState::happy, gameMode ? 0.7 : 1.4);
    } else {
        enter(CatState::watching, 0);
    }
}

void Cat::happyRule() {
    pose = Pose::caught;
    lift = 2 * s() * std::abs(std::sin(7 * stateTime));
    if (stateTime >= stateLimit) {
        state = CatState::watching;
        stateTime = stateLimit = 0;
    }
}

void Cat::heldRule() {
    pose = Pose::pounce;
    pos = mouse + Vector{-grabOffset.dx, -grabOffset.dy};
    if (std::abs(mouseVel.dx) > 40)
        facing = mouseVel.dx > 0 ? 1 : -1;
    tilt = std::clamp(-0.012 * std::abs(mouseVel.dx), -14.0, 14.0) + 2.5 * std::sin(6 * clock);
    squash = 1.06;
    squashVel = 0;
}

} // namespace mewlark
