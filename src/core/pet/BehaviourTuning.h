#pragma once

#include "packs/PetReach.h"

// The numbers of the pet's behaviour rules, one namespace per concept. Distances marked "scaled"
// are multiplied by the pet's size; times are in seconds, speeds in points per second.

namespace mewlark::tuning {

// Reading the pointer, and where the pet stands from it.
namespace Pointer {
// Share of this frame's motion in the smoothed pointer velocity, and share of the old value kept.
inline constexpr double newWeight = 0.2;
inline constexpr double keptWeight = 0.8;
// A move this short (plain points) still counts as a still pointer.
inline constexpr double stillJitter = 1.5;
// The pet turns to the pointer's side once the pointer is this far past it (scaled).
inline constexpr double deadZone = 45;
// Where the pet stands from the pointer, and where its paw reaches from the pet (scaled).
inline constexpr double standX = 105;
inline constexpr double standY = 62;
} // namespace Pointer

// Resting, falling asleep and waking up.
namespace Rest {
// A hand movement this long (plain points) wakes a sleeping pet, whatever its size.
inline constexpr double wakeDistance = 80;
// Waking from the pointer, a pat or the user's wake-up call, and waking because a command
// needs the pet.
inline constexpr double wakingTime = 0.55;
inline constexpr double calledWakingTime = 0.4;
inline constexpr double wakingBounce = 0.25;
inline constexpr double wakeHop = 26; // scaled
inline constexpr double wokenBounce = 0.3;
// A still pointer for this long sends the pet to sleep.
inline constexpr double sleepAfter = 25;
inline constexpr double tiredSleepAfter = 8;
// A still pointer for this long turns watching into idling.
inline constexpr double idleAfter = 5;
// A resting pet shifts its weight now and then.
inline constexpr double firstFidget = 8;
inline constexpr double fidgetFrom = 6;
inline constexpr double fidgetTo = 14;
inline constexpr double fidgetBounceFrom = 0.08;
inline constexpr double fidgetBounceTo = 0.2;
// Where a deed ended the pet stays this long before it follows the pointer again, so that its
// last word comes while it still stands at the scene.
inline constexpr double lingerAfterDeed = 1.0;
} // namespace Rest

// Following the pointer, or a goal, on foot.
namespace Chase {
// The pointer this far away (scaled) makes a resting pet set off.
inline constexpr double startBeyond = 55;
// Chance that a pet ignores the pointer instead, and for how long.
inline constexpr double ignoreChance = 0.12;
inline constexpr double sadIgnoreChance = 0.35;
inline constexpr double ignoreFrom = 1.0;
inline constexpr double ignoreTo = 2.4;
inline constexpr double setOffBounce = 0.12;
// Farther than this (scaled) the pet runs rather than walks; a goal has its own threshold.
inline constexpr double runBeyond = 280;
inline constexpr double goalRunBeyond = 320;
// A runner slows to a walk when close and the pointer is slow; a walker speeds up when far
// behind or the pointer is fast.
inline constexpr double slowDownWithin = 120; // scaled
inline constexpr double slowPointer = 600;
inline constexpr double speedUpBeyond = 260; // scaled
inline constexpr double fastPointer = 1100;
// Arriving: this close (scaled), and for the pointer also this slow.
inline constexpr double arriveWithin = 10;
inline constexpr double settleSpeed = 60;
inline constexpr double arriveBounce = 0.12;
inline constexpr double settleBounce = 0.15;
} // namespace Chase

// Crouching and leaping at a moving pointer.
namespace Pounce {
// A pointer moving at least this fast, between these distances (scaled), invites a pounce.
inline constexpr double pointerSpeed = 120;
inline constexpr double nearest = 90;
inline constexpr double farthest = PetReach::pounce;
// Chance per second of crouching while the pointer is in reach.
inline constexpr double rate = 1.6;
inline constexpr double sadRate = 0.8;
inline constexpr double gameRate = 4;
inline constexpr double crouchTime = 0.24;
// Share of the velocity kept each frame while crouching, and the crouch's quiver.
inline constexpr double crouchSlide = 0.8;
inline constexpr double crouchSquash = 0.86;
inline constexpr double crouchQuiver = 0.02;
inline constexpr double crouchQuiverRate = 70;
inline constexpr double landingBounce = 0.45;
inline constexpr double firstCooldown = 2;
inline constexpr double cooldownFrom = 2;
inline constexpr double cooldownTo = 4;
inline constexpr double gameCooldownFrom = 0.5;
inline constexpr double gameCooldownTo = 1.1;
// The pointer within this radius (scaled) of the paw on landing is caught.
inline constexpr double catchRadius = 70;
} // namespace Pounce

// Patting a pointer that rests beside the pet.
namespace Boop {
// The pointer must rest this long, this close to the pet and within the paw's reach (scaled).
inline constexpr double stillFor = 0.6;
inline constexpr double gameStillFor = 0.25;
inline constexpr double within = 35;
inline constexpr double reach = 45;
inline constexpr double duration = 0.5;
// The paw's stretch (scaled) and how many jabs a second it reaches full stretch in.
inline constexpr double jab = 8;
inline constexpr double jabRate = 4;
inline constexpr double cooldownFrom = 3.5;
inline constexpr double cooldownTo = 6;
inline constexpr double gameCooldownFrom = 0.8;
inline constexpr double gameCooldownTo = 1.5;
inline constexpr double catchRadius = 50;
} // namespace Boop

// The happy pose after a catch or a pat.
namespace Joy {
inline constexpr double caughtTime = 1.4;
inline constexpr double gameCaughtTime = 0.7;
inline constexpr double pettedTime = 1.5;
inline constexpr int hearts = 5;
// The little hops of the caught pose (scaled) and their rate.
inline constexpr double hop = 2;
inline constexpr double hopRate = 7;
// Hearts for a pat that does not make the pet happy: while busy, while paused, while parked.
inline constexpr int busyPatHearts = 2;
inline constexpr int pausedPatHearts = 3;
inline constexpr int parkedPatHearts = 2;
inline constexpr double parkedPatBounce = 0.25;
// Let chase again from the menu, the pet gives a smaller hop.
inline constexpr double unparkedBounce = 0.2;
// Called to the pointer from the menu, or shown anew, the pet is glad for a moment.
inline constexpr double summonedTime = 1.2;
} // namespace Joy

// Dangling from the pointer while carried.
namespace Held {
// The pet faces the way it is dragged once the drag is this fast.
inline constexpr double turnSpeed = 40;
// Tilt per unit of drag speed, its limit, and the dangling wobble on top.
inline constexpr double dragTilt = 0.012;
inline constexpr double maxTilt = 14.0;
inline constexpr double wobble = 2.5;
inline constexpr double wobbleRate = 6;
inline constexpr double squash = 1.06;
inline constexpr double dropBounce = 0.5;
} // namespace Held

// Moods and the game change the pace of every move.
namespace MoodPace {
inline constexpr double hungry = 0.8;
inline constexpr double tired = 0.75;
inline constexpr double game = 1.15;
} // namespace MoodPace

// A moody pet says so every so often while resting.
namespace Mood {
inline constexpr double firstBubble = 40;
inline constexpr double bubbleFrom = 35;
inline constexpr double bubbleTo = 70;
} // namespace Mood

// The pet mews on its own every so often.
namespace Meow {
inline constexpr double everyFrom = 600;
inline constexpr double everyTo = 1500;
inline constexpr double volume = 0.8;
} // namespace Meow

} // namespace mewlark::tuning
