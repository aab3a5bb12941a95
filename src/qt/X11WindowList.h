#pragma once

#include "X11RootWatch.h"
#include "platform/DesktopFeed.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace mewlark::qt {

// The desktop's windows as the window manager lists them (the EWMH properties on the root and on
// each window), kept current by events alone: the list, the active window and the current
// desktop on the root; the state, desktop, frame extents and type on each window, and the moves
// of the frames around them. A move costs no request. Windows are known by the application's own
// window, as a window manager may make a new frame for a window going full-screen.
class X11WindowList {
  public:
    // `toCore` takes a rectangle in the root's pixels to the core's coordinates.
    X11WindowList(X11RootWatch& watch, DesktopFeed& feed, std::function<Rect(Rect)> toCore);
    X11WindowList(const X11WindowList&) = delete;
    X11WindowList& operator=(const X11WindowList&) = delete;
    // The screens changed, and with them the core's coordinates.
    void screensChanged();

  private:
    struct Client {
        std::uint32_t id = 0;
        std::uint32_t parent = 0;
        std::uint32_t frame = 0; // the root's child that holds it (itself, when not framed)
        // The corner inside its border, from the corner inside its frame's border.
        std::int32_t insideX = 0;
        std::int32_t insideY = 0;
        std::uint16_t width = 0;
        std::uint16_t height = 0;
        std::optional<std::uint32_t> desktop;
        std::vector<std::uint32_t> states;
        std::optional<std::array<std::uint32_t, 4>> extents; // left, right, top, bottom
        WindowKind kind = WindowKind::normal;
    };

    bool handle(const xcb_generic_event_t& event, X11Stack::Change change);
    // An event of a window about itself: it was resized, reparented or destroyed.
    void handleOwn(const xcb_generic_event_t& event, Client& client);
    void readRoot(std::uint32_t property);
    void readList();
    void add(const std::vector<std::uint32_t>& ids);
    // Finds the frame of each and where the client lies in it.
    void findFrames(const std::vector<Client*>& clients);
    void read(Client& client, std::uint32_t property);
    void take(Client& client, std::uint32_t property,
              const std::optional<std::vector<std::uint32_t>>& values) const;
    WindowKind kindOf(const std::vector<std::uint32_t>& types) const;
    Client* client(std::uint32_t id);
    const Client* framedBy(std::uint32_t frame) const;
    bool ours(std::uint32_t id) const;
    bool onCurrentDesktop(const Client& client) const;
    DesktopWindow published(const Client& client, const X11Child& frame) const;
    void publish();

    xcb_connection_t* c_;
    X11RootWatch& watch_;
    DesktopFeed& feed_;
    std::function<Rect(Rect)> toCore_;
    std::vector<std::uint32_t> atoms_; // by the names listed in the source
    std::uint32_t idBase_ = 0;
    std::uint32_t idMask_ = 0;
    bool listed_ = false; // the window manager keeps a list
    std::vector<Client> clients_;
    std::uint32_t active_ = 0;
    std::optional<std::uint32_t> currentDesktop_;
    std::vector<DesktopWindow> scratch_;
};

} // namespace mewlark::qt
