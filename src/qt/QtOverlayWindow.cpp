#include "QtOverlayWindow.h"

namespace mewlark::qt {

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
