#pragma once

#include "OwnPictureWindow.h"

namespace mewlark::qt {

// A window over whole screens (the props and the laser overlay). It never takes the focus: when
// it must hear Escape it grabs the keyboard instead, so the window that had the focus keeps it.
class QtOverlayWindow : public OwnPictureWindow {
  public:
    using OwnPictureWindow::OwnPictureWindow;

    void setMayBecomeKey(bool may) override;
    void makeKey() override;
};

} // namespace mewlark::qt
