#include "app/AppDelegate.h"

#include "app/DebugLog.h"
#include "care/Catalog.h"

#include <string>
#include <utility>

namespace mewlark {

void AppDelegate::feed(const Food& food) {
    if (care->count(food) < 1)
        return;
    // One bowl at a time; the food is neither taken nor queued.
    if (props->bowl()) {
        care->setLastMessage(pack->name() + " " + pack->isAre() + " still eating.");
        return;
    }
    if (hidden)
        toggleHidden();
    panel.close();
    pendingFood = food;
    props->startPlacing(food.emoji);
}

void AppDelegate::placeBowl(Point at) {
    dlog("bowl placed");
    if (!pendingFood)
        return;
    // Charged only now that the bowl is down, so a cancelled placing costs nothing.
    const Food food = *std::exchange(pendingFood, std::nullopt);
    if (!care->take(food))
        return;
    props->add(PropKind::bowl(food.id), at);
    freeForMeal();
    buildMenu();
}

void AppDelegate::freeForMeal() {
    cat->paused = false;
    // Stopped at once, so the director can send the pet to the bowl on the next frame.
    if (cat->state == CatState::mischief) {
        cat->activity.reset();
        cat->enter(CatState::watching, 0);
    }
    cat->cancelGoal();
}

void AppDelegate::cancelPlacing() {
    pendingFood.reset();
}

void AppDelegate::cleanUpReward() {
    const std::int64_t paid = care->cleanedUp();
    if (paid < 1)
        care->setLastMessage("All clean!");
    else
        care->setLastMessage("All clean! +" + std::to_string(paid) + " paw point");
    // The end-to-end tests read the reward here; the pet's own catches pay into the same balance.
    dlog("cleaned up: " + care->lastMessage());
}

void AppDelegate::feedingSelfTest() {
    const auto kibble = Catalog::food("kibble");
    if (!kibble)
        return;
    if (care->count(*kibble) == 0)
        care->buy(*kibble);
    pendingFood = *kibble;
    placeBowl(cat->pos + Vector{400, 0});
}

} // namespace mewlark
