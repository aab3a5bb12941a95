#include "app/AppDelegate.h"

// Commands and facts of the laser chase, feeding and the Christmas season. Until each of those
// joins the controller its entry here does nothing and reports the quiet answer: no game running,
// no bowl down, no decorations.

namespace mewlark {

void AppDelegate::startLaser() {}

void AppDelegate::feed(const Food&) {}

void AppDelegate::toggleChristmas() {
    buildMenu();
}

void AppDelegate::applyChristmas() {}

bool AppDelegate::laserActive() const {
    return false;
}

void AppDelegate::stopLaser() {}

bool AppDelegate::christmasShown() const {
    return false;
}

} // namespace mewlark
