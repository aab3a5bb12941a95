/*
 * Restores the order of the listed windows by raising the visible ones again, lower levels before
 * higher, since the last one raised ends on top. The list holds plain pointers, so a window must
 * be removed before it is destroyed.
 */
#include "WindowStacking.h"

#include "QtWindow.h"

#include <algorithm>

namespace mewlark::qt {

void WindowStacking::add(QtWindow& window, WindowLevel level) {
    windows_.push_back({&window, level});
}

void WindowStacking::remove(const QtWindow& window) {
    std::erase_if(windows_, [&](const Entry& e) { return e.window == &window; });
}

void WindowStacking::raisedAt(WindowLevel level) const {
    for (const Entry& e : windows_)
        if (e.level > level && e.window->isVisible())
            e.window->raise();
}

// Within a level, the window added last ends on top.
void WindowStacking::raiseAll() const {
    for (WindowLevel level : {WindowLevel::overlay, WindowLevel::pet})
        for (const Entry& e : windows_)
            if (e.level == level && e.window->isVisible())
                e.window->raise();
}

bool WindowStacking::showing(WId id) const {
    return std::ranges::any_of(windows_, [id](const Entry& e) {
        // Visibility comes first because winId() would create a native window for a widget that
        // has none yet.
        return e.window->isVisible() && e.window->winId() == id;
    });
}

void WindowStacking::forEach(const std::function<void(QtWindow&)>& action) const {
    for (const Entry& entry : windows_)
        action(*entry.window);
}

} // namespace mewlark::qt
