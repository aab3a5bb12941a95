#include "app/AppDelegate.h"

#include "care/Catalog.h"

namespace mewlark {

void AppDelegate::careStep() {
    care->catchUp(cat->state == CatState::sleeping);
    cat->hungry = care->isHungry();
    cat->sad = care->isSad();
    cat->tired = care->isTired();
    if (saveClock > saveInterval) {
        saveClock = 0;
        care->save();
    }
}

bool AppDelegate::has(std::string_view extraID) const {
    const auto extra = Catalog::extra(extraID);
    return extra && care->isUnlocked(*extra);
}

} // namespace mewlark
