#include "app/AppDelegate.h"

namespace mewlark {

void AppDelegate::summon() {
    if (!cat)
        return; // still at the "No pets found" alert
    cat->teleport(platform.desktop.pointer());
    cat->enter(CatState::happy, summonHappyTime);
}

void AppDelegate::screensChanged(Vector moved) {
    if (!cat)
        return;
    cat->shift(moved);
    downPoint += moved;
    followCat();
}

} // namespace mewlark
