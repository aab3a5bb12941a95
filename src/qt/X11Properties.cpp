/*
 * Splits a property read into a request that does not wait and an answer that does, so that
 * callers can send many requests before they collect the first reply.
 */
#include "X11Properties.h"

#include <optional>

namespace mewlark::qt {

xcb_get_property_cookie_t askProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name) {
    return xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 100'000);
}

std::optional<std::vector<std::uint32_t>> propertyAnswer(xcb_connection_t* c,
                                                         xcb_get_property_cookie_t asked) {
    const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, asked, nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 32)
        return std::nullopt;
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length counts bytes, so 12 bytes make three values; an empty property gives an empty
    // vector, not nullopt.
    return std::vector<std::uint32_t>(values,
                                      values + xcb_get_property_value_length(reply.get()) / 4);
}

} // namespace mewlark::qt
