#pragma once

#include "QtWindow.h"
#include "X11Picture.h"

namespace mewlark::qt {

// A window that on X11 keeps its own picture and sends each changed rectangle by itself, so that
// a compositor redraws those rectangles and no more, and that holds its moves and input region
// back to go out with the frame's picture in one write. Qt's backing store sends a repaint of many
// small parts as one copy of their bounding box, and a move apart from the picture it brings.
// Elsewhere the window paints through Qt.
class OwnPictureWindow : public QtWindow {
  public:
    OwnPictureWindow(WindowLevel level, WindowContent& content);

    void setNeedsDisplay() override;
    void setNeedsDisplay(Rect dirty) override;
    QPaintEngine* paintEngine() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void sendRequests() override;

  private:
    void queue(const QRegion& part);
    void repaintPending();
    X11Picture picture_;
    QRegion pending_;
    bool mapped_ = false; // shown, and no expose painted since: the X server cleared it all
    QRegion exposed_;     // within pending_: what the window shows nothing of yet
    bool queued_ = false;
};

} // namespace mewlark::qt
