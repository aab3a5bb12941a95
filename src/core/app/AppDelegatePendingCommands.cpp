#include "app/AppDelegate.h"

// Commands and facts of the care panel and the Christmas season. Until each of those joins the
// controller its entry here does nothing and reports the quiet answer: panel closed, no
// decorations.

namespace mewlark {

void AppDelegate::openCare() {}

void AppDelegate::toggleChristmas() {
    buildMenu();
}

void AppDelegate::applyChristmas() {}

bool AppDelegate::carePanelVisible() const {
    return false;
}

bool AppDelegate::christmasShown() const {
    return false;
}

} // namespace mewlark
