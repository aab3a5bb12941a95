#include "QtOverlayWindow.h"

#include <QPointer>

namespace mewlark::qt {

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

} // namespace mewlark::qt
