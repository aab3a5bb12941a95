/*
 * Asks once, at construction, who owns the compositor selection of our screen, then follows later
 * changes through XFixes events instead of asking again. The constructor needs the application
 * object, as it takes Qt's connection and installs the filter there. From then on
 * nativeEventFilter updates the state and calls onChange when it flips. Without an X11 connection
 * running() stays true.
 */
#include "X11Compositing.h"

#include "X11Hints.h"

#include <QGuiApplication>
#include <cstdlib>
#include <string>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace mewlark::qt {

namespace {

int screenNumber() {
    char* host = nullptr;
    int display = 0, screen = 0;
    // A null name means $DISPLAY: ":0.1" gives screen 1, and a name that cannot be parsed gives
    // screen 0. The host string is allocated by xcb and is ours to free.
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        screen = 0;
    std::free(host);
    return screen;
}

xcb_window_t rootOf(xcb_connection_t* c, int screen) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Stops on the last screen when the number is too high, so the data read below stays valid.
    for (int i = 0; i < screen && it.rem > 1; ++i)
        xcb_screen_next(&it);
    return it.data->root;
}

} // namespace

X11Compositing::X11Compositing() {
    xcb_connection_t* c = X11Hints::connection();
    if (!c)
        return;
    const int screen = screenNumber();
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    selection_ = X11Hints::atom(c, name.c_str());
    // Asked before the XFixes check, so the starting state is known even where changes cannot be
    // followed.
    running_ = ownerPresent();
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!selection_ || !xfixes || !xfixes->present)
        return;
    // XFixes answers nothing before a client has told it which version it speaks.
    std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    // The server hands out extension event numbers at run time, so the filter adds its event's
    // offset to this base.
    firstEvent_ = xfixes->first_event;
    xcb_xfixes_select_selection_input(c, rootOf(c, screen), selection_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(c);
    qApp->installNativeEventFilter(this);
    watching_ = true;
}

X11Compositing::~X11Compositing() {
    if (watching_ && qApp)
        qApp->removeNativeEventFilter(this);
}

bool X11Compositing::ownerPresent() const {
    xcb_connection_t* c = X11Hints::connection();
    if (!c || !selection_)
        return true;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection_), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

bool X11Compositing::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != firstEvent_ + XCB_XFIXES_SELECTION_NOTIFY)
        return false;
    auto* notify = reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(event);
    if (notify->selection != selection_)
        return false;
    // The destroy and close subtypes mean the owner went away, so they count as not running
    // whatever the owner field holds.
    const bool running = notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
                         notify->owner != XCB_WINDOW_NONE;
    // One compositor taking over directly from another leaves the state true and makes no call.
    if (running != running_) {
        running_ = running;
        if (onChange)
            onChange(running);
    }
    return true;
}

} // namespace mewlark::qt
