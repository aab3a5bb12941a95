#pragma once

#include "care/CareModel.h"
#include "care/panel/CareActions.h"
#include "care/panel/CarePanelContent.h"

#include <functional>
#include <locale>

namespace mewlark {

// The care panel's content for one model, pet and set of actions. It listens to the model and
// calls onChange whenever what it shows may have changed.
class CarePanelView {
  public:
    CarePanelView(CareModel& care, PetPackRef pet, CareActions actions, std::locale locale,
                  std::function<void()> onChange);

    CareModel& care;
    const PetPackRef pet;
    const CareActions actions;
    int tab = CarePanelContent::food;

    CarePanelContent content();
    void selectTab(int tab);

  private:
    CarePress press();
    std::locale locale_;
    std::function<void()> onChange_;
    CareSubscription subscription_;
};

} // namespace mewlark
