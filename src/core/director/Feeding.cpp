#include "director/Feeding.h"

#include "care/Catalog.h"
#include "platform/DebugLog.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace mewlark {

namespace {

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

Feeding::Feeding(Cat& cat, CareModel& care, PropsLayer& props)
    : cat_(cat), care_(care), props_(props) {}

void Feeding::feed(const Food& food) {
    if (care_.count(food) < 1)
        return;
    // One bowl at a time; the food is neither taken nor queued.
    if (props_.bowl()) {
        const PetPack& pack = *cat_.pack();
        care_.setLastMessage(pack.name() + " " + pack.isAre() + " still eating.");
        return;
    }
    if (onPlacing)
        onPlacing();
    pending_ = food;
    props_.startPlacing(food.emoji);
}

void Feeding::placeBowl(Point at) {
    dlog("bowl placed");
    if (!pending_)
        return;
    // Charged only now that the bowl is down, so a cancelled placing costs nothing.
    const Food food = *std::exchange(pending_, std::nullopt);
    if (!care_.take(food))
        return;
    props_.add(PropKind::bowl(food.id, food.emoji), at);
    freeForMeal();
}

void Feeding::freeForMeal() {
    cat_.unpause();
    // Stopped at once, so the director can send the pet to the bowl on the next frame.
    cat_.dropErrand();
}

void Feeding::cancelPlacing() {
    pending_.reset();
}

void Feeding::finishMeal() {
    const auto bowl = props_.bowl();
    if (!bowl)
        return;
    props_.remove(bowl->id);
    if (const auto food = Catalog::food(bowl->kind.foodID)) {
        care_.ate(*food);
        care_.setLastMessage(cat_.pack()->name() + " loved the " + lowerCase(food->name) + ".");
        if (food->id == "turkey")
            cat_.bubble("best Christmas ever!");
    }
}

void Feeding::selfTest() {
    const auto kibble = Catalog::food("kibble");
    if (!kibble)
        return;
    if (care_.count(*kibble) == 0)
        care_.buy(*kibble);
    pending_ = *kibble;
    placeBowl(cat_.pos() + Vector{400, 0});
}

} // namespace mewlark
