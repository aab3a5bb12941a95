#include "desktop/FullScreen.h"

#include <algorithm>
#include <ranges>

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

bool screenCovered(const Rect& screen, const std::vector<DesktopWindow>& windows) {
    auto shown = windows | std::views::filter(counts);
    if (std::ranges::any_of(shown, [&](const DesktopWindow& w) {
            return w.active && w.fullScreen && covers(w.frame, screen);
        }))
        return true;
    for (const DesktopWindow& window : shown | std::views::reverse) {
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
