#include "app/AppDelegate.h"

namespace mewlark {

void AppDelegate::careStep() {
    care->catchUp(false);
    if (saveClock > saveInterval) {
        saveClock = 0;
        care->save();
    }
}

} // namespace mewlark
