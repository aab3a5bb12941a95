#include "desktop/FullScreen.h"

#include <algorithm>

namespace mewlark {

namespace {

// Between the window system's pixels and the core's points a frame may round by a pixel.
constexpr double slack = 1;

bool covers(const Rect& frame, const Rect& screen) {
    return frame.minX() <= screen.minX() + slack && frame.minY() <= screen.minY() + slack &&
           frame.maxX() >= screen.maxX() - slack && frame.maxY() >= screen.maxY() - slack;
}

bool overlaps(const Rect& frame, const Rect& screen) {
    const double width =
        std::min(frame.maxX(), screen.maxX()) - std::max(frame.minX(), screen.minX());
    const double height =
        std::min(frame.maxY(), screen.maxY()) - std::max(frame.minY(), screen.minY());
    return width > slack && height > slack;
}

bool counts(const DesktopWindow& window) {
    return !window.minimised && !window.ours;
}

bool fills(const DesktopWindow& window, const Rect& screen) {
    return (window.fullScreen || !window.decorated) && covers(window.frame, screen);
}

} // namespace

// Plain loops rather than range adaptors: the fuzzers' clang cannot build those over this
// standard library.
bool screenCovered(const Rect& screen, const std::vector<DesktopWindow>& windows) {
    if (std::ranges::any_of(windows, [&](const DesktopWindow& w) {
            return counts(w) && w.active && w.fullScreen && covers(w.frame, screen);
        }))
        return true;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const DesktopWindow& window = *it;
        if (!counts(window))
            continue;
        if (window.overrideRedirect) {
            if (covers(window.frame, screen))
                return true;
            continue;
        }
        if (window.kind != WindowKind::normal || !overlaps(window.frame, screen))
            continue;
        return fills(window, screen);
    }
    return false;
}

} // namespace mewlark
