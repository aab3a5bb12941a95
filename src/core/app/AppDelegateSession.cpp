/*
 * Moves the pet and the remembered press point along when the screens change.
 */
#include "app/AppDelegate.h"

namespace mewlark {

void AppDelegate::screensChanged(Vector moved) {
    if (!cat)
        return;
    cat->shift(moved);
    cat->screens = platform.desktop.screenArea();
    downPoint += moved;
    followCat();
}

} // namespace mewlark
