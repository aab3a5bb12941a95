/*
 * Reads the pointer position from the root window, with or without waiting. asked_ holds the
 * sequence number of the one open question: ask() sets it, answer() polls for it, and both ask()
 * and now() drop an older one first.
 */
#include "X11PointerQuery.h"

#include "X11Hints.h"

#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace mewlark::qt {

namespace {

xcb_query_pointer_cookie_t queryPointer(xcb_connection_t* c) {
    return xcb_query_pointer(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root);
}

std::optional<Point> positionIn(xcb_query_pointer_reply_t* reply) {
    if (!reply)
        return std::nullopt;
    const Point position{double(reply->root_x), double(reply->root_y)};
    free(reply);
    return position;
}

} // namespace

bool X11PointerQuery::ask() {
    xcb_connection_t* c = X11Hints::connection();
    if (!c)
        return false;
    forgetQuestion(c);
    asked_ = queryPointer(c).sequence;
    xcb_flush(c);
    return true;
}

std::optional<Point> X11PointerQuery::answer() {
    xcb_connection_t* c = X11Hints::connection();
    if (!c || !asked_)
        return std::nullopt;
    void* reply = nullptr;
    // While the reply is under way asked_ is kept, so a later call can try again. A request that
    // ended in an error gives a null reply, which closes the question with no position.
    if (!xcb_poll_for_reply(c, *asked_, &reply, nullptr))
        return std::nullopt;
    asked_.reset();
    return positionIn(static_cast<xcb_query_pointer_reply_t*>(reply));
}

std::optional<Point> X11PointerQuery::now() {
    xcb_connection_t* c = X11Hints::connection();
    if (!c)
        return std::nullopt;
    forgetQuestion(c);
    return positionIn(xcb_query_pointer_reply(c, queryPointer(c), nullptr));
}

void X11PointerQuery::forgetQuestion(xcb_connection_t* c) {
    // Otherwise xcb would hold on to the reply nobody collects.
    if (asked_)
        xcb_discard_reply(c, *asked_);
    asked_.reset();
}

} // namespace mewlark::qt
