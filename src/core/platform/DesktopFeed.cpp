/*
 * Stores what the sources report and runs the observers, in the order they were added, only when
 * the outcome differs from before.
 */
#include "platform/DesktopFeed.h"

namespace mewlark {

void DesktopFeed::setWindows(const std::vector<DesktopWindow>& windows) {
    // The flag is tested too, so a first report of an empty list still counts as a change.
    if (knowsWindows_ && windows == windows_)
        return;
    knowsWindows_ = true;
    windows_.assign(windows.begin(), windows.end());
    changed();
}

void DesktopFeed::forgetWindows() {
    if (!knowsWindows_)
        return;
    knowsWindows_ = false;
    windows_.clear();
    changed();
}

void DesktopFeed::setLocked(LockSource source, std::optional<bool> locked) {
    // Merged answers are compared, so a second source that also says yes tells no one.
    const std::optional<bool> before = locked_.merged();
    locked_.set(source, locked);
    if (locked_.merged() != before)
        changed();
}

void DesktopFeed::setDoNotDisturb(QuietSource source, std::optional<bool> on) {
    const std::optional<bool> before = quiet_.merged();
    quiet_.set(source, on);
    if (quiet_.merged() != before)
        changed();
}

void DesktopFeed::changed() const {
    for (const Observer& observer : observers_)
        observer();
}

} // namespace mewlark
