#include "OwnPictureWindow.h"

#include "X11Hints.h"

#include <QPaintEvent>
#include <QPainter>

namespace mewlark::qt {

OwnPictureWindow::OwnPictureWindow(WindowLevel level, WindowContent& content)
    : QtWindow(level, content) {
    if (picture_.attach(*this))
        setAttribute(Qt::WA_PaintOnScreen);
}

QPaintEngine* OwnPictureWindow::paintEngine() const {
    return picture_.attached() ? nullptr : QtWindow::paintEngine();
}

void OwnPictureWindow::setNeedsDisplay() {
    if (!picture_.attached())
        return QtWindow::setNeedsDisplay();
    queue(rect());
}

void OwnPictureWindow::setNeedsDisplay(Rect dirty) {
    if (!picture_.attached())
        return QtWindow::setNeedsDisplay(dirty);
    queue(repaintRect(dirty));
}

void OwnPictureWindow::sendRequests() {
    if (!picture_.attached())
        return QtWindow::sendRequests();
    // A move waits for the frame's picture: a compositor then shows both at once.
    queue(QRegion());
}

void OwnPictureWindow::queue(const QRegion& part) {
    pending_ += part;
    if (queued_)
        return;
    // Once the frame has reported all it changed.
    queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            queued_ = false;
            repaintPending();
            X11Hints::flush();
        },
        Qt::QueuedConnection);
}

void OwnPictureWindow::paintEvent(QPaintEvent* event) {
    if (!picture_.attached())
        return QtWindow::paintEvent(event);
    // Just shown, the window is clear. Its first picture comes after what is already waiting,
    // such as the pet's first picture.
    if (mapped_) {
        mapped_ = false;
        exposed_ += event->region();
    }
    queue(event->region());
}

void OwnPictureWindow::showEvent(QShowEvent* event) {
    mapped_ = true;
    QtWindow::showEvent(event);
}

void OwnPictureWindow::repaintPending() {
    const QRegion region = pending_ & rect();
    if (region.isEmpty() || !isVisible())
        return;
    // Until the window's first picture after being shown, all of it is clear: either still
    // unmapped (and then exposed in full) or just cleared by the X server.
    const QRegion exposed = mapped_ ? region : exposed_ & region;
    pending_ = QRegion();
    exposed_ = QRegion();
    const qreal ratio = devicePixelRatioF();
    QImage& image = picture_.image(size() * ratio);
    image.setDevicePixelRatio(ratio);
    QRect drawn;
    {
        QPainter painter(&image);
        painter.setClipRegion(region);
        if (!picture_.fresh()) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(region.boundingRect(), Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        drawn = drawContent(painter, region);
    }
    const QRegion device = inDevicePixels(region, ratio);
    // Mostly nothing is drawn: a screen of transparent pixels is not worth sending, nor even
    // looking through (reading a fresh screen's worth of memory takes tens of milliseconds).
    picture_.sendDrawn(inDevicePixels(exposed, ratio) & drawn);
    picture_.send(inDevicePixels(region - exposed, ratio));
    shape_.follow(*this, image, device);
}

} // namespace mewlark::qt
