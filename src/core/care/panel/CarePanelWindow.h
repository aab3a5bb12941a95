#pragma once

#include "care/panel/CarePanelContent.h"

namespace mewlark {

// The care panel's window: a small titled utility window that floats above ordinary ones, shows
// on every workspace and is only hidden by its close box or Escape, never destroyed.
class CarePanelWindow {
  public:
    virtual ~CarePanelWindow() = default;
    // Shows this content and its title, sized to fit it. The buttons' presses may change the
    // content again.
    virtual void setContent(CarePanelContent content) = 0;
    virtual void centre() = 0; // on the screen
    // Activates the application, gives the panel the keyboard and brings it to the front.
    virtual void present() = 0;
    virtual void orderOut() = 0;
    virtual bool isVisible() const = 0;
    // Where it lies on the desktop with its title bar, global coordinates, while it shows.
    virtual Rect frame() const = 0;
};

} // namespace mewlark
