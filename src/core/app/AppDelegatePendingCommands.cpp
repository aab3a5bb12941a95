#include "app/AppDelegate.h"

// Commands and facts of the care panel, the laser chase, the props layer, feeding, mischief and
// the Christmas season. Until each of those joins the controller its entry here does nothing and
// reports the quiet answer: no game running, no bowl down, panel closed, no decorations.

namespace mewlark {

void AppDelegate::openCare() {}

void AppDelegate::startLaser() {}

void AppDelegate::feed(const Food&) {}

void AppDelegate::startMischief() {}

void AppDelegate::toggleChristmas() {
    buildMenu();
}

void AppDelegate::applyChristmas() {}

bool AppDelegate::laserActive() const {
    return false;
}

void AppDelegate::stopLaser() {}

bool AppDelegate::bowlOnScreen() const {
    return false;
}

void AppDelegate::showProps(bool) {}

bool AppDelegate::carePanelVisible() const {
    return false;
}

bool AppDelegate::christmasShown() const {
    return false;
}

} // namespace mewlark
