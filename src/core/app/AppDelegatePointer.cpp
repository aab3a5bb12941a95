#include "app/AppDelegate.h"

#include "app/DebugLog.h"

#include <cmath>
#include <string>

namespace mewlark {

void AppDelegate::takeMouseOnlyOverCat(bool over) {
    window->setIgnoresMouse(!over);
    if (over == pointerOnCat)
        return;
    pointerOnCat = over;
    // The end-to-end tests press on the pet once it takes the mouse, not after a guessed delay.
    dlog(over ? "pointer on the pet" : "pointer off the pet");
}

// Positions come from the polled pointer, never from the event: the view's own coordinates move
// with the window, which follows the pet.

void AppDelegate::mouseDown() {
    catchUpWithThePointer();
    mouseDownOnCat = true;
    dragging = false;
    downPoint = platform.desktop.pointer();
}

// The window system can deliver a release or a move with the button held that belongs to no press
// on the pet (after a lost press, or when the screens change under a window): neither is a click
// or a carry.

void AppDelegate::mouseDragged() {
    // Once carried, the pet follows the pointer by itself every frame.
    if (dragging || !mouseDownOnCat)
        return;
    const Vector moved = platform.desktop.pointer() - downPoint;
    if (std::hypot(moved.dx, moved.dy) <= dragThreshold)
        return;
    dragging = true;
    // Picked up where the press began, so the spot under the pointer is the spot that was grabbed.
    cat->pickUp(downPoint);
    dlog("picked up");
    platform.desktop.setCursor(Cursor::closedHand);
}

void AppDelegate::mouseUp() {
    if (!mouseDownOnCat)
        return;
    if (dragging) {
        dropCarried();
    } else {
        cat->pet();
        if (care->petted() > 0)
            cat->bubble("+1");
    }
    endPress();
}

void AppDelegate::pressLost() {
    // Not a click: the press may have ended anywhere, long ago.
    if (dragging)
        dropCarried();
    endPress();
}

void AppDelegate::dropCarried() {
    cat->drop();
    dlog("dropped");
    platform.desktop.setCursor(Cursor::arrow);
}

void AppDelegate::endPress() {
    mouseDownOnCat = false;
    dragging = false;
    buildMenu();
}

void AppDelegate::petCaught() {
    // During a laser game a catch only adds to the game's score.
    if (laser.active) {
        laser.caught();
        return;
    }
    const std::int64_t earned = care->earnFromPlay(2);
    if (earned >= 1) {
        std::string text = "+";
        text += std::to_string(earned); // not "+" + ...: GCC 12 warns falsely on that at -O3
        cat->bubble(text);
    }
}

} // namespace mewlark
