#include "app/AppDelegate.h"

// Commands and facts of the care panel, the laser chase and feeding. Until each of those joins
// the controller its entry here does nothing and reports the quiet answer: no game running, no
// bowl down, panel closed.

namespace mewlark {

void AppDelegate::openCare() {}

void AppDelegate::startLaser() {}

void AppDelegate::feed(const Food&) {}

bool AppDelegate::laserActive() const {
    return false;
}

void AppDelegate::stopLaser() {}

bool AppDelegate::carePanelVisible() const {
    return false;
}

} // namespace mewlark
