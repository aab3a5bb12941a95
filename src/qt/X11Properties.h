#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace mewlark::qt {

struct FreeReply {
    void operator()(void* reply) const { free(reply); }
};
// A reply from the X server, freed with it.
template <typename Reply> using XReply = std::unique_ptr<Reply, FreeReply>;

// Asks for a property of 32-bit values (CARDINAL, ATOM, WINDOW) without waiting; at most a
// hundred thousand of them, which no window list comes near.
xcb_get_property_cookie_t askProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name);
// The answer: the values, or nothing when the window lacks the property, has it in another
// format, or is gone.
std::optional<std::vector<std::uint32_t>> propertyAnswer(xcb_connection_t* c,
                                                         xcb_get_property_cookie_t asked);

} // namespace mewlark::qt
