#pragma once

#include "QtCanvas.h"
#include "WindowShape.h"
#include "platform/Windows.h"

#include <QWidget>
#include <functional>
#include <optional>

namespace mewlark::qt {

// A frameless, translucent, stay-on-top tool window that never takes focus unless asked, showing
// one core WindowContent.
class QtWindow : public QWidget, public Window {
  public:
    QtWindow(WindowLevel level, WindowContent& content);

    Rect frame() const override { return frame_; }
    void setFrame(Rect frame) override;
    void setIgnoresMouse(bool ignores) override;
    void setMouseRegion(const std::vector<Rect>& region) override;
    void orderFront() override;
    void orderOut() override;
    bool isVisible() const override { return QWidget::isVisible(); }
    void setMayBecomeKey(bool may) override;
    void makeKey() override;
    void setNeedsDisplay() override { update(); }
    void setNeedsDisplay(Rect dirty) override;
    // Without a compositor: cover the desktop only with the opaque pixels drawn.
    virtual void setShaped(bool shaped) { shape_.setEnabled(*this, shaped); }
    bool shaped() const { return shape_.enabled(); }

    // The right button opens the tray menu here too, for desktops without a tray.
    std::function<void(QPoint)> onContextMenu;
    // After the window came to the front (shown, refitted, or raised by a click).
    std::function<void()> onRaised;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Sends the X requests made for the window directly (moves, the input region): at once here.
    virtual void sendRequests();

    // A dirty rectangle of the view in the widget's own pixels, with a pixel's margin for
    // smoothed edges.
    QRect repaintRect(Rect dirty) const;
    // Draws the content's part inside `region` (the widget's own pixels); returns the device
    // pixels drawn on.
    QRect drawContent(QPainter& painter, const QRegion& region);
    WindowShape shape_;

  private:
    Point local(const QPointF& position) const;
    // Moves the window's top-left corner there (Qt's coordinates).
    void moveTo(QPoint topLeft);
    WindowContent& content_;
    ImageCache images_;
    Rect frame_;
    std::optional<QPoint> placed_; // where the window was last moved to
    qreal sizedForRatio_ = 0;      // the scale factor the window was last sized for
    bool ignoresMouse_ = false;
    QRegion mouseRegion_;
    std::vector<Rect> mouseRects_; // as last given, in view coordinates
    int mouseRectsHeight_ = 0;     // the window's height they were converted at
    // Pass-through as asked, with the mouse region taking presses while passing through.
    void applyInputShape();
    bool mayBecomeKey_ = false;
};

} // namespace mewlark::qt
