#include "app/AppDelegate.h"

// Commands and facts of the Christmas season. Until it joins the controller its entry here does
// nothing and reports the quiet answer: no decorations.

namespace mewlark {

void AppDelegate::toggleChristmas() {
    buildMenu();
}

void AppDelegate::applyChristmas() {}

bool AppDelegate::christmasShown() const {
    return false;
}

} // namespace mewlark
