#pragma once

#include <QImage>
#include <QRegion>

class QWidget;

namespace mewlark::qt {

// Where no compositor shows translucency, a translucent window is opaque black wherever it draws
// nothing. Shaped, it covers the desktop only with its opaque pixels (one bit deep: soft edges
// turn hard) and lets the clicks elsewhere through to the windows below.
class WindowShape {
  public:
    // Shaped, the window shows nothing until its next repaint; unshaped, all of it again.
    void setEnabled(QWidget& window, bool enabled);
    bool enabled() const { return enabled_; }
    // After a repaint of `repainted` (device pixels) into the window's picture.
    void follow(QWidget& window, const QImage& picture, const QRegion& repainted);

  private:
    void apply(QWidget& window) const;
    bool enabled_ = false;
    QRegion shape_;
};

// A region of a widget in the pixels of its picture.
QRegion inDevicePixels(const QRegion& region, qreal ratio);

// The pixels of `area` that are at least half opaque, in bands of rows alike. The picture is
// premultiplied ARGB.
QRegion opaquePixels(const QImage& picture, QRect area);

} // namespace mewlark::qt
