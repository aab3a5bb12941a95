/*
 * Moves the pet forward by one time step. Each call to update first refreshes the clocks and the
 * pointer's speed and stillness, then runs the one rule that belongs to the current state, and
 * last the squash spring and the particles. The rules write the pose and body offsets into look_
 * and choose the next state, whose own rule first runs at the following update. Timed states end
 * when stateTime_ reaches stateLimit_, while the resting and travelling rules decide from
 * distance, pointer speed and chance.
 */
#include "pet/BehaviourTuning.h"
#include "pet/Cat.h"
#include "pet/CatMath.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

void Cat::update(double dt, Point mouseNow) {
    clock_ += dt;
    stateTime_ += dt;
    pounceCooldown_ -= dt;
    boopCooldown_ -= dt;

    // Taken before mouse_ is overwritten below. The step is floored at 0.001 s, so a dt of zero
    // cannot divide by zero: a move of 3 points then counts as 3000 points per second at most,
    // before the weights blend it with the earlier velocity.
    const Vector moved = mouseNow - mouse_;
    const double inverse = 1 / std::max(dt, 0.001);
    mouseVel_ = {tuning::Pointer::newWeight * moved.dx * inverse +
                     tuning::Pointer::keptWeight * mouseVel_.dx,
                 tuning::Pointer::newWeight * moved.dy * inverse +
                     tuning::Pointer::keptWeight * mouseVel_.dy};
    mouseSpeed_ = length(mouseVel_);
    mouse_ = mouseNow;
    // Jitter is judged per step, so a pointer creeping along in tiny moves still counts as still,
    // though those moves do feed mouseVel_.
    stillTime_ = length(moved) > tuning::Pointer::stillJitter ? 0 : stillTime_ + dt;

    const StateAllows& allowed = CatStates::allows(state_);
    // Inside the dead zone side_ keeps its value, so a pointer hovering over the pet does not flip
    // it back and forth. A pet with a goal ignores the pointer's side.
    if (!goal_ && allowed.tracksPointerSide) {
        const double deadZone = tuning::Pointer::deadZone * s();
        if (mouse_.x > pos_.x + deadZone)
            side_ = 1;
        else if (mouse_.x < pos_.x - deadZone)
            side_ = -1;
        if (!allowed.travelling)
            look_.facing = side_;
    }

    // A goal takes the place of the pointer. The distance is measured once, before a rule moves
    // the pet, so the rules compare where it stood when the step began.
    const Point aim = goal_ ? *goal_ : target(mouse_);
    const Vector offset = aim - pos_;
    const double dist = length(offset);

    // Cleared at every step, so a lift, tilt or jab lasts only as long as a rule keeps setting it.
    look_.lift = look_.tilt = look_.pawJab = 0;
    randomMeowCountdown(dt);
    moodBubbleCountdown(dt);
    // Comes before the switch, so a pet that nods off here is already handled as a sleeper in this
    // step. A pet with a goal finishes its journey first.
    if (paused_ && !goal_ && allowed.napsWhenPaused)
        enter(CatState::sleeping, 0);

    switch (state_) {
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

    // After the rule, so the spring starts from the bounce or squash set in this step.
    springStep(dt);
    stepParticles(dt);
}

void Cat::sleepingRule(double dt) {
    look_.pose = Pose::sleep;
    sleepLetters(dt);
    // A paused pet sleeps on however far the pointer moves.
    if (paused_)
        return;
    // Measured in plain points: a pet of any size wakes for the same hand movement.
    if (length(mouse_ - sleepMouse_) > tuning::Rest::wakeDistance)
        enter(CatState::waking, tuning::Rest::wakingTime);
}

void Cat::wakingRule() {
    look_.pose = Pose::watch;
    // Half a sine wave: no lift at the start, full height halfway, back on the ground at the end.
    // A limit of zero counts as finished, which also avoids dividing by it.
    const double progress = stateLimit_ > 0 ? std::min(stateTime_ / stateLimit_, 1.0) : 1.0;
    look_.lift = tuning::Rest::wakeHop * s() * std::sin(pi * progress);
    if (stateTime_ >= stateLimit_) {
        bounce(tuning::Rest::wokenBounce);
        state_ = CatState::watching;
        // Both are zeroed because restingRule takes a watching pet with time left below its limit
        // as lingering, and would hold it back from the chase.
        stateTime_ = stateLimit_ = 0;
    }
}

void Cat::restingRule(double dt, double dist) {
    look_.pose = state_ == CatState::idle ? Pose::idle : Pose::watch;
    vel_ = {};
    const double scale = s();
    // Only a deed's end gives watching a time of its own.
    const bool lingering = state_ == CatState::watching && stateTime_ < stateLimit_;
    // The first branch that fits wins, so a goal goes before everything else. A parked or
    // lingering pet skips the chase but can still boop or fall asleep.
    if (goal_) {
        enter(goalRun_ ? CatState::running : CatState::walking, 0);
    } else if (!parked_ && !lingering && dist > tuning::Chase::startBeyond * scale) {
        chaseOrIgnore(dist);
    } else if (stillTime_ > (gameMode_ ? tuning::Boop::gameStillFor : tuning::Boop::stillFor) &&
               dist < tuning::Boop::within * scale && boopCooldown_ <= 0 &&
               length(mouse_ - pawPoint()) < tuning::Boop::reach * scale) {
        enter(CatState::booping, tuning::Boop::duration);
    } else if (!gameMode_ && stillTime_ > (moods_.tired ? tuning::Rest::tiredSleepAfter
                                                        : tuning::Rest::sleepAfter)) {
        enter(CatState::sleeping, 0);
    } else if (state_ == CatState::watching && stillTime_ > tuning::Rest::idleAfter) {
        enter(CatState::idle, 0);
    } else {
        // Counts down only in steps where none of the branches above was taken.
        fidgetIn_ -= dt;
        if (fidgetIn_ <= 0) {
            fidgetIn_ = random_.uniform(tuning::Rest::fidgetFrom, tuning::Rest::fidgetTo);
            bounce(random_.uniform(tuning::Rest::fidgetBounceFrom, tuning::Rest::fidgetBounceTo));
        }
    }
}

void Cat::chaseOrIgnore(double dist) {
    // In game mode the chance is 0, which no draw from 0 upwards falls below, so the pet sets off
    // every time.
    const double ignoreChance = gameMode_    ? 0
                                : moods_.sad ? tuning::Chase::sadIgnoreChance
                                             : tuning::Chase::ignoreChance;
    if (random_.uniform(0, 1) < ignoreChance) {
        enter(CatState::ignoring,
              random_.uniform(tuning::Chase::ignoreFrom, tuning::Chase::ignoreTo));
        return;
    }
    setOff(dist);
    bounce(tuning::Chase::setOffBounce);
}

// Picks the gait by distance alone and gives no bounce; chaseOrIgnore adds its own.
void Cat::setOff(double dist) {
    enter(dist > tuning::Chase::runBeyond * s() ? CatState::running : CatState::walking, 0);
}

void Cat::ignoringRule(double dist) {
    look_.pose = Pose::idle;
    if (stateTime_ < stateLimit_)
        return;
    // No second draw here: a pet that has ignored a far pointer for its time goes after it, or it
    // might ignore it again and again.
    if (goal_ || dist > tuning::Chase::startBeyond * s())
        setOff(dist);
    else
        enter(CatState::watching, 0);
}

void Cat::travellingRule(double dt, Vector offset, double dist) {
    const double scale = s();
    // With a goal the gait is chosen afresh at each step, so a pet not told to run still runs the
    // far part and walks the rest. Without one, slowing down needs a near and slow pointer, while
    // speeding up needs only a far or a fast one; in between the gait stays.
    if (goal_) {
        state_ = goalRun_ || dist > tuning::Chase::goalRunBeyond * scale ? CatState::running
                                                                         : CatState::walking;
    } else if (state_ == CatState::running && dist < tuning::Chase::slowDownWithin * scale &&
               mouseSpeed_ < tuning::Chase::slowPointer) {
        state_ = CatState::walking;
    } else if (state_ == CatState::walking && (dist > tuning::Chase::speedUpBeyond * scale ||
                                               mouseSpeed_ > tuning::Chase::fastPointer)) {
        state_ = CatState::running;
    }

    steer(dt, offset, dist);
    animateGait(dt);

    // A journey to a goal ends only by arriving; settling, parking and pouncing belong to
    // following the pointer.
    if (goal_) {
        if (dist < tuning::Chase::arriveWithin * scale)
            arrive();
        return;
    }
    // Being near is not enough: a pet still rushing past must lose speed before it settles.
    if (dist < tuning::Chase::arriveWithin * scale && length(vel_) < tuning::Chase::settleSpeed) {
        bounce(tuning::Chase::settleBounce);
        enter(CatState::watching, 0);
    } else if (parked_) {
        enter(CatState::watching, 0);
    } else if (pounceCooldown_ <= 0 && mouseSpeed_ > tuning::Pounce::pointerSpeed &&
               dist > tuning::Pounce::nearest * scale && dist < tuning::Pounce::farthest * scale) {
        const double perSecond = gameMode_    ? tuning::Pounce::gameRate
                                 : moods_.sad ? tuning::Pounce::sadRate
                                              : tuning::Pounce::rate;
        // A rate per second times the step gives the chance for this step, so the frame rate
        // hardly matters: 0.5 per second over 0.02 s is a chance of 0.01.
        if (random_.uniform(0, 1) < perSecond * dt)
            enter(CatState::crouching, tuning::Pounce::crouchTime);
    }
}

// Needs goal_ to be set. The last stretch is closed by placing the pet exactly on the goal.
void Cat::arrive() {
    pos_ = *goal_;
    goal_.reset();
    vel_ = {};
    bounce(tuning::Chase::arriveBounce);
    enter(CatState::watching, 0);
    // Moved out and cleared before the call, with the state already settled, so the callback may
    // set a new goal, callback or state without it being wiped afterwards.
    auto arrived = std::move(onArrive_);
    onArrive_ = nullptr;
    if (arrived)
        arrived();
}

void Cat::crouchingRule(double dt) {
    look_.pose = Pose::watch;
    vel_ = {tuning::Pounce::crouchSlide * vel_.dx, tuning::Pounce::crouchSlide * vel_.dy};
    pos_ = pos_ + Vector{dt * vel_.dx, dt * vel_.dy};
    look_.squash =
        tuning::Pounce::crouchSquash +
        tuning::Pounce::crouchQuiver * std::sin(tuning::Pounce::crouchQuiverRate * stateTime_);
    // No squash speed is kept from an earlier bounce while the crouch sets the squash itself.
    squashVel_ = 0;
    if (stateTime_ >= stateLimit_)
        startLeap();
}

void Cat::pouncingRule() {
    look_.pose = Pose::pounce;
    leapArc();
    // A leap lasts as long as its own flight_.time, not stateLimit_.
    if (stateTime_ < flight_.time)
        return;
    vel_ = {};
    bounce(tuning::Pounce::landingBounce);
    // Drawn on landing, whether or not the pointer is caught, and run down by update in every
    // state.
    pounceCooldown_ =
        gameMode_
            ? random_.uniform(tuning::Pounce::gameCooldownFrom, tuning::Pounce::gameCooldownTo)
            : random_.uniform(tuning::Pounce::cooldownFrom, tuning::Pounce::cooldownTo);
    landCatch(tuning::Pounce::catchRadius);
}

void Cat::boopingRule() {
    // The paw goes out and back in one half sine, fully out when jabRate times stateTime_ is 0.5.
    // From 1 on it stays drawn in until the state ends, and only then is the catch judged.
    look_.pose = Pose::boop;
    look_.pawJab =
        tuning::Boop::jab * s() * std::sin(pi * std::min(tuning::Boop::jabRate * stateTime_, 1.0));
    if (stateTime_ < stateLimit_)
        return;
    boopCooldown_ =
        gameMode_ ? random_.uniform(tuning::Boop::gameCooldownFrom, tuning::Boop::gameCooldownTo)
                  : random_.uniform(tuning::Boop::cooldownFrom, tuning::Boop::cooldownTo);
    landCatch(tuning::Boop::catchRadius);
}

// The catch is judged from where the pointer is now, not where the leap was aimed.
void Cat::landCatch(double radius) {
    if (length(mouse_ - pawPoint()) < radius * s()) {
        // Told before the state changes, so happy replaces any state the listener may set.
        if (listener_.onCatch)
            listener_.onCatch();
        enter(CatState::happy, gameMode_ ? tuning::Joy::gameCaughtTime : tuning::Joy::caughtTime);
    } else {
        enter(CatState::watching, 0);
    }
}

void Cat::happyRule() {
    look_.pose = Pose::caught;
    // The absolute value turns each half wave into a hop, so the pet never dips below its feet
    // point.
    look_.lift = tuning::Joy::hop * s() * std::abs(std::sin(tuning::Joy::hopRate * stateTime_));
    if (stateTime_ >= stateLimit_) {
        state_ = CatState::watching;
        stateTime_ = stateLimit_ = 0;
    }
}

void Cat::heldRule() {
    look_.pose = Pose::pounce;
    // Keeps the grabbed spot under the pointer: with the pointer at (100, 50) and an offset of
    // (10, 5) the pet stands at (90, 45).
    pos_ = mouse_ + Vector{-grabOffset_.dx, -grabOffset_.dy};
    if (std::abs(mouseVel_.dx) > tuning::Held::turnSpeed)
        look_.facing = mouseVel_.dx > 0 ? 1 : -1;
    // Only the drag's share is clamped. The wobble is added afterwards, so the tilt may pass
    // maxTilt by that much.
    look_.tilt = std::clamp(-tuning::Held::dragTilt * std::abs(mouseVel_.dx),
                            -tuning::Held::maxTilt, tuning::Held::maxTilt) +
                 tuning::Held::wobble * std::sin(tuning::Held::wobbleRate * clock_);
    look_.squash = tuning::Held::squash;
    squashVel_ = 0;
}

} // namespace mewlark
