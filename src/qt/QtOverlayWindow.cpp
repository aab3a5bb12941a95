#include "QtOverlayWindow.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

namespace mewlark::qt {

QtOverlayWindow::QtOverlayWindow(WindowLevel level, WindowContent& content)
    : QtWindow(level, content) {
    // Painted here, not through Qt's backing store.
    if (picture_.attach(*this))
        setAttribute(Qt::WA_PaintOnScreen);
}

QPaintEngine* QtOverlayWindow::paintEngine() const {
    return picture_.attached() ? nullptr : QtWindow::paintEngine();
}

void QtOverlayWindow::orderFront() {
    wanted_ = true;
    if (!firstPicture)
        return QtWindow::orderFront();
    if (waiting_)
        return;
    waiting_ = true;
    firstPicture->then([window = QPointer(this)] {
        if (!window)
            return;
        window->waiting_ = false;
        if (window->wanted_)
            window->QtWindow::orderFront();
    });
}

void QtOverlayWindow::orderOut() {
    wanted_ = false;
    QtWindow::orderOut();
}

void QtOverlayWindow::setMayBecomeKey(bool may) {
    if (!may) {
        releaseKeyboard();
        releaseMouse();
    }
}

void QtOverlayWindow::makeKey() {
    grabKeyboard();
    // A shaped window takes clicks only on what it draws: the click that places the bowl may
    // come anywhere.
    if (shaped())
        grabMouse();
}

void QtOverlayWindow::setNeedsDisplay() {
    if (!picture_.attached())
        return QtWindow::setNeedsDisplay();
    queue(rect());
}

void QtOverlayWindow::setNeedsDisplay(Rect dirty) {
    if (!picture_.attached())
        return QtWindow::setNeedsDisplay(dirty);
    queue(repaintRect(dirty));
}

void QtOverlayWindow::queue(const QRegion& part) {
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
        },
        Qt::QueuedConnection);
}

void QtOverlayWindow::paintEvent(QPaintEvent* event) {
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

void QtOverlayWindow::showEvent(QShowEvent* event) {
    mapped_ = true;
    QtWindow::showEvent(event);
}

void QtOverlayWindow::repaintPending() {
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
