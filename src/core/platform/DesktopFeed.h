#pragma once

#include "geometry/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace mewlark {

// What the window manager makes of a window, as far as the pet cares.
enum class WindowKind {
    normal,
    dock,    // a panel or dock, kept at a screen's edge
    desktop, // the desktop's own background window, under everything
    popup    // a notification, tooltip or menu that the window manager keeps: shown a moment
};

// One window of the current desktop, as the window system last reported it.
struct DesktopWindow {
    // The window system's id of the application's own window (on X11 the client window, not the
    // frame around it, which some window managers replace when a window goes full-screen).
    std::uint64_t id = 0;
    Rect frame; // with the window manager's decorations, in the core's coordinates
    WindowKind kind = WindowKind::normal;
    bool decorated = false; // the window manager draws a title bar or borders around it
    bool minimised = false; // minimised, or otherwise not shown
    bool maximised = false;
    bool fullScreen = false;
    bool active = false; // the window that has the keyboard
    // Placed by the application itself, past the window manager: menus, tooltips, lock screens,
    // some games.
    bool overrideRedirect = false;
    bool ours = false; // one of this program's own windows
    friend bool operator==(const DesktopWindow&, const DesktopWindow&) = default;
};

// Where a report of a locked screen (or a screen saver that hides the desktop) comes from.
enum class LockSource { screenSaver, gnomeScreenSaver, loginManager, count };
// Where a report of the desktop's do-not-disturb switch comes from.
enum class QuietSource { notificationServer, bannerSetting, count };

// A yes-or-no that several sources may report: yes when any of them says yes, no when one says
// no and none yes, unknown while none of them reports.
template <typename Source> class Reports {
  public:
    void set(Source source, std::optional<bool> value) { values_[std::size_t(source)] = value; }
    std::optional<bool> merged() const {
        std::optional<bool> result;
        for (const std::optional<bool>& value : values_)
            if (value)
                result = result.value_or(false) || *value;
        return result;
    }

  private:
    std::array<std::optional<bool>, std::size_t(Source::count)> values_{};
};

// What the desktop holds, kept current by the window system's events: the windows of the current
// desktop, the session's presence and do-not-disturb. The front end's sources write it; the core
// reads it and is told of each change. Each screen's work area is in Screen::visibleFrame.
class DesktopFeed {
  public:
    virtual ~DesktopFeed() = default;

    // False while no source tells of the windows (a Wayland session without the desktop side,
    // or no window manager that keeps the lists): windows() is empty then, not a bare desktop.
    bool knowsWindows() const { return knowsWindows_; }
    // Bottom to top.
    const std::vector<DesktopWindow>& windows() const { return windows_; }
    std::optional<bool> locked() const { return locked_.merged(); }
    std::optional<bool> doNotDisturb() const { return quiet_.merged(); }
    // Seconds since the last input of the session (any key, button or pointer motion); nothing
    // where it cannot be known. May ask the window system, so it is asked once a second at most.
    virtual std::optional<double> idleSeconds() = 0;

    // Observers run after the windows, the lock or do-not-disturb changed; they must not add
    // observers.
    using Observer = std::function<void()>;
    void observe(Observer observer) { observers_.push_back(std::move(observer)); }

    // Called by the sources. A report that changes nothing tells no one; the windows are copied
    // into storage kept from the last report, so a move of a window allocates nothing.
    void setWindows(const std::vector<DesktopWindow>& windows);
    void forgetWindows();
    void setLocked(LockSource source, std::optional<bool> locked);
    void setDoNotDisturb(QuietSource source, std::optional<bool> on);

  private:
    void changed() const;

    bool knowsWindows_ = false;
    std::vector<DesktopWindow> windows_;
    Reports<LockSource> locked_;
    Reports<QuietSource> quiet_;
    std::vector<Observer> observers_;
};

} // namespace mewlark
