#include "app/AppDelegate.h"

namespace mewlark {

void AppDelegate::openCare() {
    panel.show(*care, pack, careActions());
}

CareActions AppDelegate::careActions() {
    // The panel is the controller's own, so these never outlive it.
    return {[this](const Food& food) { feed(food); }, [this] { startLaser(); }};
}

} // namespace mewlark
