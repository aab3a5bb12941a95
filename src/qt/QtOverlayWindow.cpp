#include "QtOverlayWindow.h"

namespace mewlark::qt {

void QtOverlayWindow::setMayBecomeKey(bool may) {
    if (!may)
        releaseKeyboard();
}

void QtOverlayWindow::makeKey() {
    grabKeyboard();
}

} // namespace mewlark::qt
