/*
 * Sends window moves straight to the X server and remembers the last target for each window. The
 * event filter compares incoming configure events with that target and swallows those that match,
 * while others go on to Qt; forget() drops the target, so Qt sees the window's events again.
 */
#include "X11Moves.h"

#include "X11Hints.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace mewlark::qt {

X11Moves& X11Moves::instance() {
    static X11Moves moves;
    return moves;
}

bool X11Moves::move(QWidget& window, QPoint topLeft) {
    xcb_connection_t* c = X11Hints::connection();
    if (!c || !window.isVisible() || !(window.windowFlags() & Qt::BypassWindowManagerHint) ||
        window.devicePixelRatio() != 1)
        return false;
    if (!installed_) {
        qApp->installNativeEventFilter(this);
        installed_ = true;
    }
    const auto id = std::uint32_t(window.winId());
    movedTo_[id] = topLeft;
    // Negative positions survive the cast: -5 goes out as 0xFFFFFFFB, which the server reads as -5
    // again.
    const uint32_t position[] = {uint32_t(topLeft.x()), uint32_t(topLeft.y())};
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
    return true;
}

void X11Moves::forget(const QWidget& window) {
    movedTo_.erase(std::uint32_t(window.winId()));
}

bool X11Moves::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // Sent events (bit 0x80) come from other clients, never from a move.
    if (event->response_type != XCB_CONFIGURE_NOTIFY)
        return false;
    auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(event);
    // A listener on the root gets its own copy of the event, with the root in this field; that
    // copy is not handled here.
    if (configured->event != configured->window)
        return false;
    const auto moved = movedTo_.find(configured->window);
    return moved != movedTo_.end() && moved->second == QPoint(configured->x, configured->y);
}

} // namespace mewlark::qt
