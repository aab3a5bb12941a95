/*
 * Works out from the last seen motion whether a frame needs a fresh pointer position and how long
 * to wait for the next frame. pointer() updates lastMotion_, which askAhead() and plan() read
 * afterwards in the same frame. The `now` values must come from one clock, in seconds.
 */
#include "app/FramePacer.h"

#include <cmath>
#include <utility>

namespace mewlark {

Point FramePacer::pointer(Desktop& desktop, double now) {
    const bool settled = now - lastMotion_ >= pointerSettleTime;
    if (settled && !watching_)
        watching_ = desktop.watchForPointerMotion();
    const bool mayHaveMoved =
        !settled || !watching_ || motionReported_ || now - lastRead_ >= fallbackPollInterval;
    if (!mayHaveMoved)
        return pointer_;
    const Point position = read(desktop, now);
    if (position != pointer_) {
        lastMotion_ = now;
        watching_ = false;
    }
    pointer_ = position;
    lastRead_ = now;
    motionReported_ = false;
    return pointer_;
}

Point FramePacer::read(Desktop& desktop, double now) {
    // Taking the question clears it, so an answer serves one read at most and askAhead() can ask
    // again.
    const double askedAt = std::exchange(askedAt_, never);
    if (now - askedAt <= answerLifetime)
        if (const std::optional<Point> answer = desktop.pointerAnswer())
            return *answer;
    return desktop.pointer();
}

void FramePacer::askAhead(Desktop& desktop, double now) {
    const bool pointerMoving = now - lastMotion_ < pointerSettleTime;
    if (pointerMoving && askedAt_ == never && desktop.askPointer())
        askedAt_ = now;
}

void FramePacer::pointerMoved(double now) {
    motionReported_ = true;
    watching_ = false;
    lastMotion_ = now;
    interval_ = step;
}

void FramePacer::plan(Pace pace, double now) {
    const bool pointerMoving = now - lastMotion_ < pointerSettleTime;
    if (pace == Pace::moving || pointerMoving)
        interval_ = step;
    else if (pace == Pace::drifting)
        interval_ = driftingInterval;
    else
        interval_ = pace == Pace::stirring ? stirringInterval : restingInterval;
    planned_ = interval_;
}

// At 0.05 s elapsed, three steps have passed, so two were missed; anything under two steps gives
// 0.
int FramePacer::missedSteps(double elapsed) {
    // A little slack, so that a frame of exactly two steps counts as two despite rounding.
    return std::max(0, int(std::floor(elapsed / step + 1e-6)) - 1);
}

} // namespace mewlark
