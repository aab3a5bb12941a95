#pragma once

#include "FirstPicture.h"
#include "OwnPictureWindow.h"

namespace mewlark::qt {

// A window over whole screens (the props and the laser overlay). It never takes the focus: when
// it must hear Escape it grabs the keyboard instead, so the window that had the focus keeps it.
class QtOverlayWindow : public OwnPictureWindow {
  public:
    using OwnPictureWindow::OwnPictureWindow;

    // Shown only after the pet's first picture, when the window system gives one to wait for.
    void orderFront() override;
    void orderOut() override;
    void setMayBecomeKey(bool may) override;
    void makeKey() override;
    FirstPicture* firstPicture = nullptr;

  private:
    bool wanted_ = false;  // ordered to the front last, not out
    bool waiting_ = false; // for the pet's first picture, to be shown then
};

} // namespace mewlark::qt
