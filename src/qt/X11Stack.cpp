/*
 * Mirrors the root window's children, bottom to top, by replaying structure events on a list.
 * read() takes a full snapshot from the server; apply() then edits the list for one event at a
 * time and tells whether order, geometry or nothing changed. Events must be applied in the order
 * the server sent them, since each builds on the state the last one left. When a configure event
 * names a window or sibling that the list lacks, the snapshot is taken again.
 */
#include "X11Stack.h"

#include "X11Properties.h"

#include <algorithm>

namespace mewlark::qt {

void X11Stack::read() {
    children_.clear();
    const XReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
    if (!tree)
        return;
    const xcb_window_t* ids = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    // Every question first, then the answers: one round trip for them all.
    std::vector<std::pair<xcb_get_window_attributes_cookie_t, xcb_get_geometry_cookie_t>> asked;
    for (int i = 0; i < count; ++i)
        asked.emplace_back(xcb_get_window_attributes(c_, ids[i]), xcb_get_geometry(c_, ids[i]));
    for (int i = 0; i < count; ++i) {
        const XReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c_, asked[i].first, nullptr));
        const XReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(c_, asked[i].second, nullptr));
        // Gone meanwhile: its destruction is on its way.
        if (!attributes || !geometry)
            continue;
        // The server lists the children bottom to top, so appending them in turn gives the
        // stacking order.
        children_.push_back({ids[i], geometry->x, geometry->y, geometry->width, geometry->height,
                             geometry->border_width,
                             attributes->map_state == XCB_MAP_STATE_VIEWABLE,
                             bool(attributes->override_redirect)});
    }
}

const X11Child* X11Stack::find(std::uint32_t id) const {
    const auto found = std::ranges::find(children_, id, &X11Child::id);
    return found == children_.end() ? nullptr : &*found;
}

std::vector<X11Child>::iterator X11Stack::at(std::uint32_t id) {
    return std::ranges::find(children_, id, &X11Child::id);
}

void X11Stack::addOnTop(const X11Child& child) {
    // An event can announce a window that read() has already found; the old entry goes first, so
    // that an id stays in the list once.
    const auto known = at(child.id);
    if (known != children_.end())
        children_.erase(known);
    children_.push_back(child);
}

X11Stack::Change X11Stack::restack(std::uint32_t id, std::uint32_t sibling) {
    // The id must be in the list, as apply() makes sure before the call.
    const auto window = at(id);
    const std::size_t from = std::size_t(window - children_.begin());
    std::size_t to = 0; // the index the window takes
    if (sibling != XCB_WINDOW_NONE) {
        const auto below = at(sibling);
        if (below == children_.end()) {
            // This replaces the whole list, so neither iterator may be used after it.
            read();
            return Change::stacking;
        }
        // Taking the window out shifts what lies above it down by one. In A B C D, putting D above
        // A gives index 1 (A D B C), but putting A above C gives 2, C's own index (B C A D).
        to = std::size_t(below - children_.begin()) + (below < window ? 1 : 0);
    }
    if (to == from)
        return Change::none;
    if (to < from)
        std::rotate(children_.begin() + long(to), window, window + 1);
    else
        std::rotate(window, window + 1, children_.begin() + long(to) + 1);
    return Change::stacking;
}

X11Stack::Change X11Stack::apply(const xcb_generic_event_t& event) {
    // The mask drops the top bit, which marks events that a client sent with SendEvent.
    switch (event.response_type & 0x7F) {
    case XCB_CREATE_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        if (e.parent != root_)
            return Change::none;
        // A new window starts on top of its siblings, unmapped.
        addOnTop({e.window, e.x, e.y, e.width, e.height, e.border_width, false,
                  bool(e.override_redirect)});
        return Change::stacking;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
        const auto window = at(e.window);
        // A window that is listened to itself reports the same event with its own id here; only
        // the root's report counts, so that one destruction is not applied twice.
        if (e.event != root_ || window == children_.end())
            return Change::none;
        children_.erase(window);
        return Change::stacking;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
        if (e.event != root_)
            return Change::none;
        if (e.parent != root_) {
            const auto window = at(e.window);
            if (window == children_.end())
                return Change::none;
            children_.erase(window);
            return Change::stacking;
        }
        // Its size is read with it: a window handed to the root is rare, a round trip cheap.
        const XReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(c_, xcb_get_geometry(c_, e.window), nullptr));
        if (!geometry)
            return Change::none;
        // The server unmaps a mapped window before it reparents it and maps it again afterwards,
        // so the map event that follows sets the flag.
        addOnTop({e.window, e.x, e.y, geometry->width, geometry->height, geometry->border_width,
                  false, bool(e.override_redirect)});
        return Change::stacking;
    }
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY: {
        // Both events begin alike: the listening window, then the window itself.
        const auto& e = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        const bool mapped = (event.response_type & 0x7F) == XCB_MAP_NOTIFY;
        const auto window = at(e.window);
        // A snapshot may already hold the state that a queued event reports; such an event changes
        // nothing.
        if (e.event != root_ || window == children_.end() || window->mapped == mapped)
            return Change::none;
        window->mapped = mapped;
        if (mapped)
            window->overrideRedirect = e.override_redirect;
        return Change::stacking;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        if (e.event != root_ || e.window == root_)
            return Change::none;
        const auto window = at(e.window);
        if (window == children_.end()) {
            read();
            return Change::stacking;
        }
        // A copy, because the fields are overwritten before they are compared.
        const X11Child before = *window;
        window->x = e.x;
        window->y = e.y;
        window->width = e.width;
        window->height = e.height;
        window->border = e.border_width;
        const bool moved = before.x != e.x || before.y != e.y || before.width != e.width ||
                           before.height != e.height || before.border != e.border_width;
        // The geometry is stored first because restacking moves the entries or reads them anew,
        // after which the iterator no longer stands for this window. A window that both moved and
        // changed place reports stacking.
        if (restack(e.window, e.above_sibling) == Change::stacking)
            return Change::stacking;
        return moved ? Change::geometry : Change::none;
    }
    case XCB_CIRCULATE_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_circulate_notify_event_t&>(event);
        const auto window = at(e.window);
        if (e.event != root_ || window == children_.end())
            return Change::none;
        // Copied out before the erase, which invalidates the iterator.
        const X11Child child = *window;
        children_.erase(window);
        if (e.place == XCB_PLACE_ON_TOP)
            children_.push_back(child);
        else
            children_.insert(children_.begin(), child);
        return Change::stacking;
    }
    case XCB_GRAVITY_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_gravity_notify_event_t&>(event);
        const auto window = at(e.window);
        if (e.event != root_ || window == children_.end())
            return Change::none;
        window->x = e.x;
        window->y = e.y;
        return Change::geometry;
    }
    default:
        return Change::none;
    }
}

} // namespace mewlark::qt
