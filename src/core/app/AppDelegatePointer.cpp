#include "app/AppDelegate.h"

#include <cmath>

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
        // The care game's petting reward ("+1" when care.petted() pays) joins here.
    }
    mouseDownOnCat = false;
    dragging = false;
    buildMenu();
}

void AppDelegate::petCaught() {
    // The laser game's score and the care game's play reward join here when those games land.
}

} // namespace mewlark
