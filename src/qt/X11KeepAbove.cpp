#include "X11KeepAbove.h"

#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

namespace mewlark::qt {

namespace {

xcb_connection_t* connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

X11KeepAbove::X11KeepAbove(std::function<void()> raise) : raise_(std::move(raise)) {
    xcb_connection_t* c = connection();
    if (!c)
        return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Adds to what Qt already listens for on the root window instead of replacing it.
    auto cookie = xcb_get_window_attributes(c, root_);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, cookie, nullptr);
    const uint32_t mask =
        (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    free(attributes);
    xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    qApp->installNativeEventFilter(this);
}

X11KeepAbove::~X11KeepAbove() {
    if (root_ && qApp)
        qApp->removeNativeEventFilter(this);
}

bool X11KeepAbove::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
    case XCB_MAP_NOTIFY: {
        auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (mapped->event == root_ && !mapped->override_redirect)
            raise_();
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(event);
        if (configured->event == root_ && !configured->override_redirect)
            raise_();
        break;
    }
    default:
        break;
    }
    return false; // Qt still sees every event
}

bool X11KeepAbove::move(QWidget& window, QPoint topLeft) {
    xcb_connection_t* c = connection();
    if (!c || !window.isVisible() || !(window.windowFlags() & Qt::BypassWindowManagerHint) ||
        window.devicePixelRatio() != 1)
        return false;
    const uint32_t position[] = {uint32_t(topLeft.x()), uint32_t(topLeft.y())};
    xcb_configure_window(c, xcb_window_t(window.winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         position);
    xcb_flush(c);
    return true;
}

} // namespace mewlark::qt
