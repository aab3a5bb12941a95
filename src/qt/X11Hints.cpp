/*
 * Talks to the X server through xcb for what is set or asked here without Qt: window states, input
 * shapes and the pointer's buttons. Apart from displayReachable(), it borrows Qt's connection, and
 * where there is none it does nothing or asks Qt. Requests wait in xcb's buffer:
 * floatOnAllWorkspaces() sends its own, setInputRegion() leaves that to flush().
 */
#include "X11Hints.h"

#include <QGuiApplication>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <vector>

namespace mewlark::qt::X11Hints {

xcb_connection_t* connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    // The 0 has the server create the atom if it does not exist yet. Waiting for the reply costs a
    // round trip per call.
    auto cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

// Must run before the QApplication is made, as Qt reads the variable when it connects. A value
// already set is kept.
void sendImagesThroughTheSocket() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

bool displayReachable() {
    // xcb_connect never returns null: a failed connection is an object too, and needs the
    // disconnect to be freed.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool reachable = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    return reachable;
}

bool leftButtonDown() {
    xcb_connection_t* c = connection();
    if (!c)
        return QGuiApplication::mouseButtons() & Qt::LeftButton;
    // Any root will do, since the button mask does not depend on the window asked about.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
    const bool down = reply && (reply->mask & XCB_BUTTON_MASK_1);
    free(reply);
    return down;
}

void floatOnAllWorkspaces(QWidget& window) {
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const auto id = xcb_window_t(window.winId());
    // The list replaces the whole property, so a state missing from it is dropped.
    xcb_atom_t states[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                           atom(c, "_NET_WM_STATE_SKIP_PAGER"), atom(c, "_NET_WM_STATE_STICKY"),
                           atom(c, "_NET_WM_STATE_ABOVE")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        std::size(states), states);
    // The value that stands for every desktop in _NET_WM_DESKTOP.
    const uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL,
                        32, 1, &allDesktops);
    xcb_flush(c);
}

void setInputRegion(QWidget& window, const QRegion& region) {
    xcb_connection_t* c = connection();
    if (!c)
        return;
    // Qt's units become X pixels with fractions cut: at ratio 1.5, an x of 3 becomes 4.
    const qreal ratio = window.devicePixelRatio();
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& r : region)
        rectangles.push_back({int16_t(r.x() * ratio), int16_t(r.y() * ratio),
                              uint16_t(r.width() * ratio), uint16_t(r.height() * ratio)});
    // Replaces the earlier input shape and leaves the visible one alone. An empty region sends no
    // rectangles, so every click passes through the window.
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         xcb_window_t(window.winId()), 0, 0, uint32_t(rectangles.size()),
                         rectangles.data());
}

void flush() {
    if (xcb_connection_t* c = connection())
        xcb_flush(c);
}

} // namespace mewlark::qt::X11Hints
