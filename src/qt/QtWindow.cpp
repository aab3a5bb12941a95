#include "QtWindow.h"

#include "ScreenSpace.h"
#include "X11Hints.h"
#include "X11KeepAbove.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace mewlark::qt {

QtWindow::QtWindow(WindowLevel level, WindowContent& content) : content_(content) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    // The pet's window moves every frame while the pet runs: it bypasses the window manager,
    // which keeps it off the taskbar, on every workspace and out of the focus.
    if (level == WindowLevel::pet)
        setWindowFlag(Qt::BypassWindowManagerHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowTitle("Mewlark");
    winId();
    X11Hints::floatOnAllWorkspaces(*this);
}

void QtWindow::setFrame(Rect frame) {
    if (frame == frame_)
        return;
    const QRect target = ScreenSpace::current().toQt(frame);
    if (frame.size != frame_.size)
        resize(target.size());
    if (!X11KeepAbove::move(*this, target.topLeft()))
        move(target.topLeft());
    frame_ = frame;
}

void QtWindow::setIgnoresMouse(bool ignores) {
    // Each switch rewrites window properties: only switch on a change.
    if (ignores == ignoresMouse_ && windowHandle())
        return;
    ignoresMouse_ = ignores;
    if (QWindow* handle = windowHandle())
        handle->setFlag(Qt::WindowTransparentForInput, ignores);
    if (ignores && !mouseRegion_.isEmpty())
        X11Hints::setInputRegion(*this, mouseRegion_);
}

void QtWindow::setMouseRegion(Rect region) {
    const QRect qtRegion =
        QRectF(region.origin.x, height() - region.maxY(), region.size.width, region.size.height)
            .toAlignedRect();
    if (qtRegion == mouseRegion_)
        return;
    mouseRegion_ = qtRegion;
    if (ignoresMouse_)
        X11Hints::setInputRegion(*this, mouseRegion_);
}

void QtWindow::orderFront() {
    show();
    raise();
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

void QtWindow::setNeedsDisplay(Rect dirty) {
    const double h = height();
    update(QRectF(dirty.origin.x, h - dirty.maxY(), dirty.size.width, dirty.size.height)
               .toAlignedRect()
               .adjusted(-1, -1, 1, 1));
}

void QtWindow::paintEvent(QPaintEvent* event) {
    // Qt clips the painting to the region asked for; clearing only that region keeps it small.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& dirty : event->region())
        painter.fillRect(dirty, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QtCanvas canvas(painter, height(), images_);
    content_.draw(canvas, {double(width()), double(height())});
}

Point QtWindow::local(const QPointF& position) const {
    return {position.x(), height() - position.y()};
}

void QtWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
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
