#include "app/AppDelegate.h"

namespace mewlark {

void AppDelegate::careStep() {
    care->catchUp(cat->state == CatState::sleeping);
    cat->hungry = care->isHungry();
    cat->sad = care->isSad();
    cat->tired = care->isTired();
    if (saveClock > saveInterval) {
        saveClock = 0;
        care->saveInBackground();
    }
}

} // namespace mewlark
