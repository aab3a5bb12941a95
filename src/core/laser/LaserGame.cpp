/*
 * Runs one timed game at a time: start opens the overlay window, update advances the time, the
 * score and the picture each frame, and stop closes the window and reports the score. The active
 * flag guards all of them, so a call out of turn does nothing. The view outlives the window, which
 * is made anew for each game.
 */
#include "laser/LaserGame.h"

#include <algorithm>

namespace mewlark {

LaserGame::LaserGame(Desktop& desktop, WindowSystem& windows)
    : desktop_(desktop), windows_(windows) {}

LaserGame::~LaserGame() = default;

void LaserGame::start() {
    if (active)
        return;
    active = true;
    timeLeft = length;
    score = 0;
    closeTime_ = 0;

    // The whole frame, not the visible one: the overlay covers the panels too.
    const Rect frame = screenUnderPointer().frame;
    view_.size = frame.size;
    window_ = windows_.createWindow(WindowLevel::overlay, view_);
    window_->setIgnoresMouse(true);
    window_->setFrame(frame);
    // The previous game's last picture must not show while the new window first paints.
    present(desktop_.pointer());
    window_->orderFront();
}

void LaserGame::present(Point pointer) {
    // The pointer is in desktop coordinates, the dot counts from the overlay's corner: x 2000 on a
    // frame that starts at 1920 gives 80.
    view_.dot = Point{} + (pointer - window_->frame().origin);
    view_.timeLeft = std::max(timeLeft, 0.0);
    view_.score = score;
}

Screen LaserGame::screenUnderPointer() const {
    const Point pointer = desktop_.pointer();
    const auto screens = desktop_.screens();
    const auto under = std::find_if(screens.begin(), screens.end(),
                                    [&](const Screen& s) { return s.frame.contains(pointer); });
    if (under != screens.end())
        return *under;
    return desktop_.mainScreen().value_or(Screen{});
}

void LaserGame::update(double dt, bool near, std::optional<Point> pointer) {
    if (!active || !window_)
        return;
    timeLeft -= dt;
    if (near) {
        closeTime_ += dt;
        if (closeTime_ >= 1) {
            // Taking off one second keeps the remainder: three near frames of 0.4 s reach 1.2,
            // score a point and leave 0.2.
            closeTime_ -= 1;
            score += 1;
        }
    }
    present(pointer ? *pointer : desktop_.pointer());
    view_.flash = std::max(view_.flash - flashFadePerSecond * dt, 0.0);
    view_.clock += dt;
    view_.markChanged(*window_);
    if (timeLeft <= 0)
        stop(true);
}

void LaserGame::caught() {
    if (!active)
        return;
    score += catchPoints;
    view_.flash = 1;
}

void LaserGame::stop(bool finished) {
    if (!active)
        return;
    // The flag and the window are cleared before onFinish runs, so the callback finds no game
    // running and can start the next one.
    active = false;
    if (window_)
        window_->orderOut();
    window_.reset();
    if (onFinish)
        onFinish(finished ? score : 0);
}

} // namespace mewlark
