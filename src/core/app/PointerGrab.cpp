#include "app/PointerGrab.h"

#include "platform/DebugLog.h"

#include <cmath>
#include <string>

namespace mewlark {

PointerGrab::PointerGrab(Desktop& desktop, Cat& cat, CareModel& care, LaserRound& laser)
    : desktop_(desktop), cat_(cat), care_(care), laser_(laser) {}

void PointerGrab::down() {
    pressed_ = true;
    dragging_ = false;
    downPoint_ = desktop_.pointer();
}

// The window system can deliver a release or a move with the button held that belongs to no press
// on the pet (after a lost press, or when the screens change under a window): neither is a click
// or a carry.

void PointerGrab::dragged() {
    // Once carried, the pet follows the pointer by itself every frame.
    if (dragging_ || !pressed_)
        return;
    const Vector moved = desktop_.pointer() - downPoint_;
    if (std::hypot(moved.dx, moved.dy) <= dragThreshold)
        return;
    dragging_ = true;
    // Picked up where the press began, so the spot under the pointer is the spot that was grabbed.
    cat_.pickUp(downPoint_);
    dlog("picked up");
    desktop_.setCursor(Cursor::closedHand);
}

void PointerGrab::up() {
    if (!pressed_)
        return;
    if (dragging_) {
        dropCarried();
    } else {
        cat_.pet();
        if (care_.petted() > 0)
            cat_.bubble("+1");
    }
    endPress();
}

void PointerGrab::lost() {
    // Not a click: the press may have ended anywhere, long ago.
    if (dragging_)
        dropCarried();
    endPress();
}

void PointerGrab::dropCarried() {
    cat_.drop();
    dlog("dropped");
    desktop_.setCursor(Cursor::arrow);
}

void PointerGrab::endPress() {
    pressed_ = false;
    dragging_ = false;
}

void PointerGrab::caught() {
    // During a laser game a catch only adds to the game's score.
    if (laser_.active()) {
        laser_.caught();
        return;
    }
    const std::int64_t earned = care_.earnFromPlay(2);
    if (earned >= 1) {
        std::string text = "+";
        text += std::to_string(earned); // not "+" + ...: GCC 12 warns falsely on that at -O3
        cat_.bubble(text);
    }
}

} // namespace mewlark
