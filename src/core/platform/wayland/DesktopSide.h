#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mewlark {

// The kind of session, as far as following the pointer is concerned.
enum class SessionDesktop {
    x11,         // X11 sees the pointer everywhere
    kdePlasma,   // Wayland; a KWin script can tell where the pointer is
    gnome,       // Wayland; a GNOME Shell extension can tell where the pointer is
    otherWayland // Wayland; X11 sees the pointer only over X11 windows
};

struct SessionVariables {
    std::string sessionType;    // XDG_SESSION_TYPE
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string currentDesktop; // XDG_CURRENT_DESKTOP, names separated by colons
};

SessionDesktop sessionDesktop(const SessionVariables& session);

// Whether the session keeps to an XWayland window's input region. KWin 5 hands such a window every
// click over its whole rectangle, whatever input region it has; KWin 6 keeps to the region.
// `plasma` as KWinScript::plasmaVersion reads it.
bool honoursInputRegions(SessionDesktop desktop, int plasma);

// Said on standard error at launch on a Wayland desktop that has no desktop side.
inline constexpr std::string_view otherWaylandNotice =
    "on this Wayland desktop the pet sees the pointer only while it is over an X11 window";

// A command and its arguments, run directly (never through a shell).
using Command = std::vector<std::string>;

// The small add-on that tells Mewlark where the pointer is, for one desktop: where it is shipped,
// where it goes for the current user and the commands that put it there and take it away.
struct DesktopSide {
    SessionDesktop desktop = SessionDesktop::x11;
    std::string id;                  // KWin plugin id or GNOME extension uuid
    std::filesystem::path shipped;   // the folder installed from
    std::filesystem::path installed; // where it lives once installed
    bool needsNewLogin = false;      // GNOME loads new extensions only at login under Wayland

    // The one sentence shown before installing.
    std::string explanation() const;
    // False when the installed copy lacks a file shipped, or holds one that differs: it comes
    // from another version of Mewlark.
    bool installedAsShipped() const;
};

// Both desktops' add-ons are shipped under `shippedRoot` and installed under `dataHome`, the
// user's $XDG_DATA_HOME (~/.local/share by default).

// KDE Plasma: a KWin script package. `plasma` is the major version (5 or 6), which names the
// tools.
namespace KWinScript {
inline constexpr std::string_view id = "mewlark-pointer";
DesktopSide side(const std::filesystem::path& shippedRoot, const std::filesystem::path& dataHome);
Command install(int plasma, const DesktopSide& side, bool upgrade);
Command remove(int plasma);
Command setEnabled(int plasma, bool enabled);
Command readEnabled(int plasma);
// The installed script, which KWin's scripting interface is asked to load at once; the setting
// makes KWin load it by itself at each later start.
std::filesystem::path mainScript(const DesktopSide& side);
// What readEnabled prints when the script is switched on.
bool enabledReading(std::string_view output);
// Plasma 6 sets KDE_SESSION_VERSION=6; earlier sessions are taken as Plasma 5.
int plasmaVersion(std::string_view kdeSessionVersion);
} // namespace KWinScript

// GNOME Shell: an extension, shipped in the format of each shell version.
namespace ShellExtension {
inline constexpr std::string_view uuid = "pointer@mewlark.github.io";
// `shell` is the major version from `gnome-shell --version`.
// Nothing before GNOME 43.
std::optional<DesktopSide> side(int shell, const std::filesystem::path& shippedRoot,
                                const std::filesystem::path& dataHome);
// The major version in "GNOME Shell 43.9"; nothing when the text says no version.
std::optional<int> shellVersion(std::string_view versionOutput);
Command readList(std::string_view key);
Command writeList(std::string_view key, const std::vector<std::string>& uuids);
inline constexpr std::string_view enabledKey = "enabled-extensions";
inline constexpr std::string_view disabledKey = "disabled-extensions";
} // namespace ShellExtension

// GSettings' text form of a list of strings: "['a', 'b']", or "@as []" when empty.
std::optional<std::vector<std::string>> parseStringList(std::string_view text);
std::string formatStringList(const std::vector<std::string>& strings);
// The list with `item` once at the end, or without it anywhere.
std::vector<std::string> withItem(std::vector<std::string> list, const std::string& item);
std::vector<std::string> withoutItem(std::vector<std::string> list, const std::string& item);

} // namespace mewlark
