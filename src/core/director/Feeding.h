#pragma once

#include "care/CareModel.h"
#include "care/Food.h"
#include "pet/Cat.h"
#include "props/PropsLayer.h"

#include <functional>
#include <optional>

namespace mewlark {

// Feeding: a food from the stock becomes a bowl the user puts down; the pet eats, and the meal's
// end feeds it and takes the bowl away. Sending the pet to the bowl is the director's.
class Feeding {
  public:
    Feeding(Cat& cat, CareModel& care, PropsLayer& props);

    // Starts placing a bowl of the food, if there is some in the stock and no bowl is out.
    void feed(const Food& food);
    void placeBowl(Point at);
    void cancelPlacing();
    // The pet finished eating.
    void finishMeal();
    // A kibble bowl beside the pet, as if the user had placed it.
    void selfTest();

    // Before the user places a bowl: the pet must be in sight and the care panel out of the way.
    std::function<void()> onPlacing;

  private:
    // Out of mischief and off any errand, so the pet is free to go to the bowl.
    void freeForMeal();

    Cat& cat_;
    CareModel& care_;
    PropsLayer& props_;
    std::optional<Food> pending_; // chosen while its bowl is being placed
};

} // namespace mewlark
