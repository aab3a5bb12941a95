#pragma once

#include "FirstPicture.h"
#include "QtWindow.h"
#include "X11Picture.h"

namespace mewlark::qt {

// A window over whole screens (the props and the laser overlay). It never takes the focus: when
// it must hear Escape it grabs the keyboard instead, so the window that had the focus keeps it.
// On X11 it keeps its own picture and sends each changed rectangle by itself, so that a
// compositor redraws those rectangles and no more.
class QtOverlayWindow : public QtWindow {
  public:
    QtOverlayWindow(WindowLevel level, WindowContent& content);

    // Shown only after the pet's first picture, when the window system gives one to wait for.
    void orderFront() override;
    void orderOut() override;
    void setMayBecomeKey(bool may) override;
    void makeKey() override;
    void setNeedsDisplay() override;
    void setNeedsDisplay(Rect dirty) override;
    QPaintEngine* paintEngine() const override;
    FirstPicture* firstPicture = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void queue(const QRegion& part);
    void repaintPending();
    X11Picture picture_;
    QRegion pending_;
    bool mapped_ = false; // shown, and no expose painted since: the X server cleared it all
    QRegion exposed_;     // within pending_: what the window shows nothing of yet
    bool queued_ = false;
    bool wanted_ = false;  // ordered to the front last, not out
    bool waiting_ = false; // for the pet's first picture, to be shown then
};

} // namespace mewlark::qt
