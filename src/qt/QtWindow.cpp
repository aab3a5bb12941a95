#include "QtWindow.h"

#include "ScreenSpace.h"
#include "X11Hints.h"
#include "X11Moves.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace mewlark::qt {

QtWindow::QtWindow(WindowLevel, WindowContent& content) : content_(content) {
    // Both windows bypass the window manager: a manager's frame around the full-screen overlay
    // takes every click, whatever input region the overlay has, and the pet's window moves every
    // frame while the pet runs. Bypassing also keeps them off the taskbar, on every workspace and
    // out of the focus; the window system keeps them above the managed windows.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint |
                   Qt::BypassWindowManagerHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowTitle("Mewlark");
    winId();
    X11Hints::floatOnAllWorkspaces(*this);
}

void QtWindow::setFrame(Rect frame) {
    frame_ = frame;
    // Recomputed every time: the same frame lands elsewhere once the screens change.
    const QRect target = ScreenSpace::current().toQt(frame);
    // Qt does not always notice that a window moved onto a screen of another scale factor, and
    // may keep the old screen's pixel size (doubling, then doubling again). Tell it the screen,
    // and size again whenever the scale changed, even to the same size in Qt's units.
    QScreen* under = QGuiApplication::screenAt(target.center());
    if (under && windowHandle() && windowHandle()->screen() != under)
        windowHandle()->setScreen(under);
    const qreal ratio = devicePixelRatioF();
    if (target.size() != size() || ratio != sizedForRatio_) {
        // Qt sizes the window at its own record of the position, stale after direct moves: the
        // window is moved again below.
        X11Moves::instance().forget(*this);
        if (target.size() == size())
            resize(target.size() + QSize(1, 0)); // resizing to the current size does nothing
        resize(target.size());
        placed_.reset();
        sizedForRatio_ = ratio;
        if (onRaised)
            onRaised();
    }
    if (target.topLeft() != placed_) {
        moveTo(target.topLeft());
        placed_ = target.topLeft();
    }
}

void QtWindow::moveTo(QPoint topLeft) {
    if (X11Moves::instance().move(*this, topLeft))
        sendRequests();
    else
        move(topLeft);
}

void QtWindow::sendRequests() {
    X11Hints::flush();
}

void QtWindow::setIgnoresMouse(bool ignores) {
    // Each switch rewrites window properties: only switch on a change.
    if (ignores == ignoresMouse_)
        return;
    ignoresMouse_ = ignores;
    // A hidden window takes the wish over when it is shown.
    if (QWidget::isVisible())
        applyInputShape();
}

void QtWindow::applyInputShape() {
    windowHandle()->setFlag(Qt::WindowTransparentForInput, ignoresMouse_);
    if (ignoresMouse_ && !mouseRegion_.isEmpty()) {
        X11Hints::setInputRegion(*this, mouseRegion_);
        sendRequests();
    }
}

void QtWindow::setMouseRegion(const std::vector<Rect>& region) {
    // Compared before converting: the pet's window is given its region every frame, and a QRegion
    // allocates.
    if (region == mouseRects_ && height() == mouseRectsHeight_)
        return;
    mouseRects_ = region;
    mouseRectsHeight_ = height();
    QRegion qtRegion;
    for (const Rect& r : region)
        qtRegion +=
            QRectF(r.origin.x, height() - r.maxY(), r.size.width, r.size.height).toAlignedRect();
    if (qtRegion == mouseRegion_)
        return;
    mouseRegion_ = qtRegion;
    if (ignoresMouse_) {
        X11Hints::setInputRegion(*this, mouseRegion_);
        sendRequests();
    }
}

void QtWindow::orderFront() {
    // The window manager drops these hints whenever the window is withdrawn.
    if (!isVisible())
        X11Hints::floatOnAllWorkspaces(*this);
    show();
    // Showing a widget resets its native window's flags, pass-through included.
    applyInputShape();
    raise();
    if (onRaised)
        onRaised();
}

void QtWindow::orderOut() {
    hide();
}

void QtWindow::setMayBecomeKey(bool may) {
    if (may == mayBecomeKey_)
        return;
    mayBecomeKey_ = may;
    if (QWindow* handle = windowHandle()) {
        handle->setFlag(Qt::WindowDoesNotAcceptFocus, !may);
        if (may)
            handle->setFlag(Qt::WindowTransparentForInput, false);
        else
            handle->setFlag(Qt::WindowTransparentForInput, ignoresMouse_);
    }
}

void QtWindow::makeKey() {
    activateWindow();
    setFocus();
}

namespace {
// Without shared memory, Qt copies each flushed part of a window into a buffer it keeps for the
// window's lifetime; only the whole window goes out uncopied. A big pet repainted in parts would
// hold megabytes of that buffer for good, so large parts are sent as the whole window.
constexpr int largestCopiedArea = 512 * 512;
} // namespace

QRect QtWindow::repaintRect(Rect dirty) const {
    return QRectF(dirty.origin.x, height() - dirty.maxY(), dirty.size.width, dirty.size.height)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

void QtWindow::setNeedsDisplay(Rect dirty) {
    const QRect part = repaintRect(dirty);
    if (part.width() * part.height() > largestCopiedArea)
        update();
    else
        update(part);
}

void QtWindow::paintEvent(QPaintEvent* event) {
    // The backing store of a translucent window has cleared the repainted region already.
    QPainter painter(this);
    drawContent(painter, event->region());
    if (!shape_.enabled())
        return;
    painter.end();
    QPaintDevice* picture = backingStore() ? backingStore()->paintDevice() : nullptr;
    if (picture && picture->devType() == QInternal::Image)
        shape_.follow(*this, *static_cast<QImage*>(picture),
                      inDevicePixels(event->region(), devicePixelRatioF()));
}

QRect QtWindow::drawContent(QPainter& painter, const QRegion& region) {
    QtCanvas canvas(painter, height(), images_);
    canvas.setRepaintRegion(region);
    content_.draw(canvas, {double(width()), double(height())});
    return canvas.drawn();
}

Point QtWindow::local(const QPointF& position) const {
    return {position.x(), height() - position.y()};
}

void QtWindow::mousePressEvent(QMouseEvent* event) {
    // The window manager may have raised this window for the click.
    if (onRaised)
        onRaised();
    if (event->button() == Qt::RightButton) {
        content_.rightMouseDown(local(event->position()));
        if (onContextMenu)
            onContextMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton)
        content_.mouseDown(local(event->position()));
}

void QtWindow::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        content_.mouseDragged(local(event->position()));
}

void QtWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        content_.mouseUp(local(event->position()));
}

void QtWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key() == Qt::Key_Escape ? WindowContent::keyEscape : event->key();
    if (!content_.keyDown(key))
        QWidget::keyPressEvent(event);
}

} // namespace mewlark::qt
