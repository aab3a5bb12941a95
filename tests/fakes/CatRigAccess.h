#pragma once

#include "pet/Cat.h"

#include <functional>

namespace mewlark::test {

// The tests' one way past the pet's commands: what no command reaches, or reaches only through
// a history of frames that would set other things going too. Each entry names the situation it
// makes, or what it reads.
struct CatRigAccess {
    // Whom the pet tells of its catches and deeds, to tell them as the pet would.
    static const Cat::Listener& listener(const Cat& cat) { return cat.listener_; }
    // What it will do on arriving at its goal.
    static const std::function<void()>& onArrive(const Cat& cat) { return cat.onArrive_; }
    // Arrives at its goal at once, as the walk there would end.
    static void arrive(Cat& cat) { cat.arrive(); }

    // As if the pet had moved at that velocity until now.
    static void moving(Cat& cat, Vector velocity) { cat.vel_ = velocity; }
    // As if the pet had been in its state that long.
    static void stateHasLasted(Cat& cat, double seconds) { cat.stateTime_ = seconds; }
    // In the air from one point to another: a pounce just taken off, of that flight.
    static void leaping(Cat& cat, Point from, Point to, double time, double height) {
        cat.flight_ = {from, to, time, height};
        cat.state_ = CatState::pouncing;
        cat.stateTime_ = cat.stateLimit_ = 0;
    }
    static const auto& flight(const Cat& cat) { return cat.flight_; }

    // The pointer as the pet saw it last frame: resting there, moving at a smoothed velocity,
    // still for so long.
    static void pointerRestsAt(Cat& cat, Point at) { cat.mouse_ = at; }
    static void pointerMovingAt(Cat& cat, Vector velocity) { cat.mouseVel_ = velocity; }
    static void pointerStillFor(Cat& cat, double seconds) { cat.stillTime_ = seconds; }
    static Point pointer(const Cat& cat) { return cat.mouse_; }
    static Vector pointerVelocity(const Cat& cat) { return cat.mouseVel_; }
    static double pointerSpeed(const Cat& cat) { return cat.mouseSpeed_; }
    static Point pointerAtSleep(const Cat& cat) { return cat.sleepMouse_; }
    // Where the pointer holds the carried pet, from its feet.
    static Vector grabOffset(const Cat& cat) { return cat.grabOffset_; }

    // The countdowns to what the pet does by itself, and their settings.
    static void pounceReadyIn(Cat& cat, double seconds) { cat.pounceCooldown_ = seconds; }
    static void boopReadyIn(Cat& cat, double seconds) { cat.boopCooldown_ = seconds; }
    static void moodBubbleDueIn(Cat& cat, double seconds) { cat.moodBubbleIn_ = seconds; }
    static void meowDueIn(Cat& cat, double seconds) { cat.nextRandomMeow_ = seconds; }
    static double pounceCooldown(const Cat& cat) { return cat.pounceCooldown_; }
    static double boopCooldown(const Cat& cat) { return cat.boopCooldown_; }
    static double moodBubbleIn(const Cat& cat) { return cat.moodBubbleIn_; }
    static double nextMeowIn(const Cat& cat) { return cat.nextRandomMeow_; }

    // The deed's moment as already told, and what the deed keeps.
    static void deedAlreadyTold(Cat& cat) { cat.activityEventFired_ = true; }
    static bool deedTold(const Cat& cat) { return cat.activityEventFired_; }
    static int barksShown(const Cat& cat) { return cat.barks_; }

    // The body between two frames: the look drawn until the next one, for a look no frame makes
    // on cue; the spring's squash speed; the gait's cycle.
    static CatLook& look(Cat& cat) { return cat.look_; }
    static void springing(Cat& cat, double squashSpeed) { cat.squashVel_ = squashSpeed; }
    static double squashSpeed(const Cat& cat) { return cat.squashVel_; }
    static double gaitPhase(const Cat& cat) { return cat.phase_; }
    // Every text around the pet gone, as if their lives were over.
    static void hush(Cat& cat) { cat.look_.particles.clear(); }
};

} // namespace mewlark::test
