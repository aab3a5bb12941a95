/*
 * Works as a one-shot alarm: watch() selects raw motion on the root window, and the first report
 * switches the selection off and calls onMotion. The next movement is reported only after another
 * watch(). The extension is looked up on the first watch() and the outcome is kept, so a failed
 * lookup is not repeated.
 */
#include "X11PointerMotion.h"

#include "X11Hints.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace mewlark::qt {

namespace {

xcb_window_t rootWindow(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

} // namespace

X11PointerMotion::~X11PointerMotion() {
    if (ready_ && qApp)
        qApp->removeNativeEventFilter(this);
}

bool X11PointerMotion::setUp() {
    triedSetUp_ = true;
    xcb_connection_t* c = X11Hints::connection();
    if (!c)
        return false;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_input_id);
    if (!extension || !extension->present)
        return false;
    opcode_ = extension->major_opcode;
    qApp->installNativeEventFilter(this);
    return ready_ = true;
}

bool X11PointerMotion::watch() {
    if (!triedSetUp_)
        setUp();
    if (!ready_)
        return false;
    if (!watching_)
        select(true);
    return true;
}

void X11PointerMotion::select(bool motion) {
    xcb_connection_t* c = X11Hints::connection();
    // The request expects the mask bits directly behind their header, whose 1 says that one 32-bit
    // word follows. A word of 0 ends the selection.
    struct {
        xcb_input_event_mask_t head;
        uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL, 1}, motion ? uint32_t(XCB_INPUT_XI_EVENT_MASK_RAW_MOTION) : 0u};
    xcb_input_xi_select_events(c, rootWindow(c), 1, &mask.head);
    xcb_flush(c);
    watching_ = motion;
}

bool X11PointerMotion::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // Reports already on their way when the selection ended find watching_ false and cause no
    // second call.
    if (!watching_ || eventType != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_GE_GENERIC)
        return false;
    auto* generic = reinterpret_cast<xcb_ge_generic_event_t*>(event);
    if (generic->extension != opcode_ || generic->event_type != XCB_INPUT_RAW_MOTION)
        return false;
    // One report is enough: while the pointer moves it is polled every frame anyway.
    select(false);
    // Runs after the selection is off, so a watch() from inside the callback arms it again and
    // stays in force.
    if (onMotion)
        onMotion();
    return true;
}

} // namespace mewlark::qt
