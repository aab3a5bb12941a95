#include "app/AppDelegate.h"

#include "care/Catalog.h"

#include <algorithm>

namespace mewlark {

void AppDelegate::careStep() {
    care->catchUp(cat->state == CatState::sleeping);
    care->checkSaves();
    cat->hungry = care->isHungry();
    cat->sad = care->isSad();
    cat->tired = care->isTired();
    applyChristmas();
    if (saveClock > saveInterval) {
        saveClock = 0;
        care->saveInBackground();
    }
}

bool AppDelegate::has(std::string_view extraID) const {
    // Looked up in place: the care step asks every second, and a copy would allocate.
    const auto& extras = Catalog::extras();
    const auto extra = std::ranges::find(extras, extraID, &Extra::id);
    return extra != extras.end() && care->isUnlocked(*extra);
}

} // namespace mewlark
