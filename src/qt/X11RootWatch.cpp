#include "X11RootWatch.h"

#include "X11Hints.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace mewlark::qt {

X11RootWatch::X11RootWatch() : c_(X11Hints::connection()) {
    if (!c_)
        return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    // Adds to what Qt already listens for on the root window instead of replacing it.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, root_), nullptr);
    const uint32_t mask = (attributes ? attributes->your_event_mask : 0) |
                          XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    free(attributes);
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    // Listening first, then reading: what changes between the two is applied after the reading.
    stack_.emplace(c_, root_);
    stack_->read();
    qApp->installNativeEventFilter(this);
}

X11RootWatch::~X11RootWatch() {
    if (stack_ && qApp)
        qApp->removeNativeEventFilter(this);
}

const std::vector<X11Child>& X11RootWatch::children() const {
    static const std::vector<X11Child> none;
    return stack_ ? stack_->children() : none;
}

bool X11RootWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto& event = *static_cast<const xcb_generic_event_t*>(message);
    const X11Stack::Change change = stack_->apply(event);
    bool taken = false;
    for (const Listener& listener : listeners_)
        taken = listener(event, change) || taken;
    if ((event.response_type & 0x7F) == XCB_CONFIGURE_NOTIFY) {
        const auto& configured = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        // Only this watch asked for the root's children. Qt takes any configure event reported
        // to the root for a change of screens and reads every screen anew, which would happen
        // each time the pet's window moves.
        if (configured.event == root_ && configured.window != root_)
            return true;
    }
    return taken;
}

} // namespace mewlark::qt
