#pragma once

// The numbers of the pet's body in motion, one namespace per concept. Distances marked "scaled"
// are multiplied by the pet's size; times are in seconds, speeds in points per second.

namespace mewlark::tuning {

// Walking and running.
namespace Gait {
// Speeds and gait rates are tuned at this size.
inline constexpr double tunedSize = 0.6;
inline constexpr double walkSpeed = 170;
inline constexpr double runSpeed = 520;
// Smaller pets are not slowed below this share of the tuned speed, or the smallest would crawl.
inline constexpr double smallestSpeedFactor = 0.75;
// Speed per point still to go, so the pet slows as it arrives.
inline constexpr double approach = 4.5;
// How quickly the velocity follows the wanted one, per second.
inline constexpr double runSteer = 5;
inline constexpr double walkSteer = 7;
// The pet turns to the way it moves once it moves sideways this fast.
inline constexpr double turnSpeed = 25;
// Points travelled per radian of the gait cycle; a runner's cycle never drops below a floor.
inline constexpr double runStride = 17;
inline constexpr double walkStride = 16;
inline constexpr double slowestRun = 200.0;
inline constexpr double smallestRateFactor = 0.4;
// A run is a bound through the air (lift scaled, tilt in degrees), then a stride on the ground
// that lands with a squash.
inline constexpr double runLift = 11;
inline constexpr double runTilt = 5;
inline constexpr double strideTilt = -1.5;
inline constexpr double touchdown = 0.15;
inline constexpr double touchdownSquash = 0.94;
inline constexpr double walkLift = 3;
inline constexpr double walkTilt = 1.8;
} // namespace Gait

// The pounce's flight.
namespace Leap {
// Seconds of pointer motion the leap aims ahead by.
inline constexpr double lead = 0.22;
// Flight time: points covered per second on top of a base time.
inline constexpr double pace = 1800;
inline constexpr double baseTime = 0.32;
// Height: a share of the distance on top of a base height, shrunk with the pet down to a floor.
inline constexpr double heightPerDistance = 0.3;
inline constexpr double baseHeight = 30;
inline constexpr double smallestSizeFactor = 0.6;
inline constexpr double takeoffSquash = 1.12;
// Degrees the body tips up at take-off and down at landing.
inline constexpr double tilt = 18;
} // namespace Leap

// The body's springy squash and its breathing.
namespace Body {
inline constexpr double awakeBreathing = 2.6;
inline constexpr double sleepBreathing = 1.6;
inline constexpr double breathDepth = 0.012;
inline constexpr double breathEase = 6;
inline constexpr double stiffness = 260;
inline constexpr double damping = 14;
inline constexpr double minSquash = 0.75;
inline constexpr double maxSquash = 1.25;
// Squash speed given by a bounce of amount 1.
inline constexpr double kick = 14;
// Slower than this the body has all but settled: a bounce springs back within half a second, and
// the breath alone is far slower.
inline constexpr double springAtRest = 0.2;
} // namespace Body

} // namespace mewlark::tuning
