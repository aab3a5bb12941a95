#include "X11KeepAbove.h"

#include "X11Hints.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace mewlark::qt {

X11KeepAbove::X11KeepAbove(std::function<void()> raise) : raise_(std::move(raise)) {
    xcb_connection_t* c = X11Hints::connection();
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
        if (configured->event != root_ || configured->window == root_)
            break;
        if (!configured->override_redirect)
            raise_();
        // Only this filter asked for the root's children. Qt takes any configure event reported
        // to the root for a change of screens and reads every screen anew, which would happen
        // each time the pet's window moves.
        return true;
    }
    default:
        break;
    }
    return false;
}

} // namespace mewlark::qt
