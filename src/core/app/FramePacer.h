#pragma once

#include "geometry/Geometry.h"
#include "platform/Desktop.h"

#include <limits>

namespace mewlark {

// Paces the frame timer by how much is moving, and reads the pointer only when it may have
// moved. The simulation still advances in steps of 1/60 s: a frame that comes later than that
// runs the steps it missed, so every speed, countdown and per-step nudge comes out as at 60
// frames a second.
class FramePacer {
  public:
    static constexpr double step = 1.0 / 60;
    // Between frames while something stirs in place (the pet's boop or happy bob, the laser
    // dot's pulse) and the pointer is still.
    static constexpr double stirringInterval = 0.05;
    // Between frames while nothing moves but a breath or a drifting letter.
    static constexpr double restingInterval = 0.1;
    // Between frames while only falling snow moves on the desktop: a flake is redrawn only once
    // it has moved a whole point, so its steps are as small at thirty pictures a second as at
    // sixty.
    static constexpr double driftingInterval = 1.0 / 30;

    enum class Pace {
        moving,   // travelling, leaping, carried, springing back: every step is shown
        drifting, // only snow moves on the desktop
        stirring, // small motions in place
        resting
    };
    // Frames stay quick for this long after the pointer last moved.
    static constexpr double pointerSettleTime = 0.5;
    // Motion that the desktop does not report (synthesised input) is noticed this late at most.
    static constexpr double fallbackPollInterval = 0.25;

    // An answer asked for longer ago than this no longer stands for the pointer: it is read anew.
    static constexpr double answerLifetime = 3 * step;

    // The pointer, asked of the desktop only when it may have moved since it was last read: the
    // answer to the question asked ahead when it has come in time, else read now.
    Point pointer(Desktop& desktop, double now);
    // Once a frame is done: while the pointer moves, asks the desktop where it is for the next
    // frame, so that the frame need not wait on the answer. Answers are a frame old when taken.
    void askAhead(Desktop& desktop, double now);
    // The next read waits for the pointer as it is, whatever was asked ahead.
    void forgetQuestion() { askedAt_ = never; }
    // The desktop told of pointer motion: read the pointer next and quicken the frames at once.
    void pointerMoved(double now);
    // Chooses the time to the next frame, once a frame is done.
    void plan(Pace pace, double now);
    double interval() const { return interval_; }
    // How much time one frame may stand for: the planned interval plus the same allowance for a
    // stall as at 60 frames a second. The rest of a longer stall is dropped.
    double catchUpLimit(double stallAllowance) const { return planned_ - step + stallAllowance; }
    // Whole steps missed before the step that ends a frame `elapsed` after the last one.
    static int missedSteps(double elapsed);

  private:
    Point read(Desktop& desktop, double now);

    static constexpr double never = -std::numeric_limits<double>::infinity();
    Point pointer_;
    double askedAt_ = never;
    double lastRead_ = never;
    double lastMotion_ = never;
    bool motionReported_ = false;
    bool watching_ = false;
    double interval_ = step;
    double planned_ = step;
};

} // namespace mewlark
