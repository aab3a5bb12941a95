#pragma once

#include <QImage>
#include <QRegion>
#include <cstdint>
#include <vector>

class QWidget;

namespace mewlark::qt {

// A window's picture kept here and sent to the X server one changed rectangle at a time. Qt's
// backing store sends a repaint of many small parts as one copy of their bounding box, which a
// compositor takes for damage to all of it: a few snowflakes made it recomposite most of the
// screen each frame.
class X11Picture {
  public:
    ~X11Picture();
    // False outside X11, or when the window is not a 32-bit one in the server's byte order.
    bool attach(QWidget& window);
    bool attached() const { return gc_ != 0; }
    // The picture to paint into, sized to the window (device pixels), its old pixels kept.
    QImage& image(QSize size);
    // The picture was made anew (all transparent) since the last sending.
    bool fresh() const { return fresh_; }
    // Sends the rectangles of the region as they are in the picture, with the next flush of
    // Qt's connection.
    void send(const QRegion& region);
    // The same for only what is drawn inside each rectangle of the region: the window there
    // shows nothing yet (the X server clears what it exposes).
    void sendDrawn(const QRegion& region);

  private:
    void sendPart(QRect part);
    std::uint32_t window_ = 0;
    std::uint32_t gc_ = 0;
    QImage image_;
    bool fresh_ = false;
    std::vector<std::uint8_t> rows_;
};

} // namespace mewlark::qt
