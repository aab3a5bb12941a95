#pragma once

#include "care/panel/CarePanelView.h"
#include "care/panel/CarePanelWindow.h"
#include "care/panel/DigitGrouping.h"
#include "platform/Windows.h"

#include <memory>
#include <optional>

namespace mewlark {

// Owns the care panel's window: made on first show, then shown and hidden.
class CarePanelController {
  public:
    explicit CarePanelController(WindowSystem& windows, std::locale locale = userLocale());

    // Shows the panel for this model, pet and actions, on the Food tab. A panel that is already
    // open keeps its place.
    void show(CareModel& care, PetPackRef pet, CareActions actions);
    void close();
    bool isVisible() const;
    // Where the panel lies while it shows.
    std::optional<Rect> frame() const;

    std::unique_ptr<CarePanelWindow> panel; // none until first shown
    std::unique_ptr<CarePanelView> view;

  private:
    void refresh();
    WindowSystem& windows_;
    std::locale locale_;
};

} // namespace mewlark
