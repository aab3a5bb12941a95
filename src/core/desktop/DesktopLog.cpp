/*
 * Turns the desktop feed into debug lines by comparing each report with a copy of the last one.
 * Windows are matched by id: one that is new or different is described in full, one missing from
 * the new list is logged as gone. The lock and do-not-disturb are compared in the same way, and
 * each copy is replaced only after its comparison.
 */
#include "desktop/DesktopLog.h"

#include "platform/DebugLog.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {

std::string number(double value) {
    return std::to_string(std::lround(value));
}

std::string yesNo(std::optional<bool> value, const char* yes, const char* no) {
    return value ? (*value ? yes : no) : "unknown";
}

// The pointer leads into the given vector, so it holds only until that vector changes; null means
// no window has the id.
const DesktopWindow* find(const std::vector<DesktopWindow>& windows, std::uint64_t id) {
    const auto found =
        std::ranges::find_if(windows, [id](const DesktopWindow& w) { return w.id == id; });
    return found == windows.end() ? nullptr : &*found;
}

} // namespace

DesktopLog::DesktopLog(DesktopFeed& feed) : feed_(feed) {
    if (debugLogEnabled())
        feed.observe([this] { changed(); });
}

std::string DesktopLog::describe(const DesktopWindow& window) {
    std::string line = "window " + std::to_string(window.id) + " " +
                       number(window.frame.size.width) + "x" + number(window.frame.size.height) +
                       " at " + number(window.frame.origin.x) + "," + number(window.frame.origin.y);
    // An override-redirect window is not also called undecorated. Other states can stand together
    // on one line, in this order.
    const std::pair<bool, const char*> states[] = {
        {window.kind == WindowKind::dock, "dock"},
        {window.kind == WindowKind::desktop, "desktop"},
        {window.kind == WindowKind::popup, "popup"},
        {window.overrideRedirect, "override-redirect"},
        {!window.decorated && !window.overrideRedirect, "undecorated"},
        {window.active, "active"},
        {window.minimised, "minimised"},
        {window.maximised, "maximised"},
        {window.fullScreen, "full-screen"}};
    for (const auto& [on, name] : states)
        if (on)
            line += std::string(" ") + name;
    return line;
}

void DesktopLog::changed() {
    const std::vector<DesktopWindow>& windows = feed_.windows();
    for (const DesktopWindow& window : windows) {
        const DesktopWindow* before = find(logged_, window.id);
        if (!window.ours && (!before || !(*before == window)))
            dlog(describe(window));
    }
    // Has to run before logged_ is overwritten, or the windows that went could no longer be told.
    for (const DesktopWindow& window : logged_)
        if (!window.ours && !find(windows, window.id))
            dlog("window " + std::to_string(window.id) + " gone");
    logged_ = windows;
    // locked_ starts as unknown, so a first reading that is unknown too logs nothing, while a
    // later change from yes to unknown does.
    if (feed_.locked() != locked_)
        dlog("screen locked: " + yesNo(feed_.locked(), "yes", "no"));
    if (feed_.doNotDisturb() != quiet_)
        dlog("do not disturb: " + yesNo(feed_.doNotDisturb(), "on", "off"));
    locked_ = feed_.locked();
    quiet_ = feed_.doNotDisturb();
}

} // namespace mewlark
