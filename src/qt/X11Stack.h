#pragma once

#include <cstdint>
#include <vector>
#include <xcb/xcb.h>

namespace mewlark::qt {

// A window directly on the root: a window manager's frame, a window it does not frame (docks on
// some, every window on others), or one that bypasses it (menus, tooltips, ours).
struct X11Child {
    std::uint32_t id = 0;
    std::int16_t x = 0; // the outer corner of its border, in the root's pixels
    std::int16_t y = 0;
    std::uint16_t width = 0; // inside the border
    std::uint16_t height = 0;
    std::uint16_t border = 0;
    bool mapped = false;
    bool overrideRedirect = false;
};

// The root window's children in stacking order, kept from the events the root reports to those
// that listen for its substructure, so that a window's move costs no request.
class X11Stack {
  public:
    X11Stack(xcb_connection_t* c, std::uint32_t root) : c_(c), root_(root) {}

    // Reads the children anew: at start, and whenever an event contradicts what is known.
    void read();

    enum class Change {
        none,
        geometry, // a child moved or changed size, its place in the stack kept
        stacking  // a child came, went, was mapped, unmapped or restacked
    };
    Change apply(const xcb_generic_event_t& event);

    // Bottom to top.
    const std::vector<X11Child>& children() const { return children_; }
    const X11Child* find(std::uint32_t id) const;

  private:
    std::vector<X11Child>::iterator at(std::uint32_t id);
    // Puts the child just above the sibling, or at the bottom when there is none.
    Change restack(std::uint32_t id, std::uint32_t sibling);
    void addOnTop(const X11Child& child);

    xcb_connection_t* c_;
    std::uint32_t root_;
    std::vector<X11Child> children_;
};

} // namespace mewlark::qt
