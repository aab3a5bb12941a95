#include "app/AppDelegate.h"

#include <cmath>
#include <string>

namespace mewlark {

// Positions come from the polled pointer, never from the event: the view's own coordinates move
// with the window, which follows the pet.

void AppDelegate::mouseDown() {
    mouseDownOnCat = true;
    dragging = false;
    downPoint = platform.desktop.pointer();
}

void AppDelegate::mouseDragged() {
    // Once carried, the pet follows the pointer by itself every frame.
    if (dragging)
        return;
    const Vector moved = platform.desktop.pointer() - downPoint;
    if (std::hypot(moved.dx, moved.dy) <= dragThreshold)
        return;
    dragging = true;
    // Picked up where the press began, so the spot under the pointer is the spot that was grabbed.
    cat->pickUp(downPoint);
    platform.desktop.setCursor(Cursor::closedHand);
}

void AppDelegate::mouseUp() {
    if (dragging) {
        cat->drop();
        platform.desktop.setCursor(Cursor::arrow);
    } else {
        cat->pet();
        if (care->petted() > 0)
            cat->bubble("+1");
    }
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
