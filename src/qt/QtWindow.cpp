#include "QtWindow.h"

#include "ScreenSpace.h"
#include "X11Hints.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace mewlark::qt {

QtWindow::QtWindow(WindowLevel, WindowContent& content) : content_(content) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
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
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Only what is repainted: a whole full-screen window per frame costs far more.
    for (const QRect& part : event->region())
        painter.fillRect(part, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QtCanvas canvas(painter, height(), images_);
    canvas.setRepaintRegion(event->region());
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
