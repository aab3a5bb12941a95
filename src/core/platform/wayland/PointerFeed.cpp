#include "platform/wayland/PointerFeed.h"

#include <cmath>

namespace mewlark {

void PointerFeed::received(Point desktop, double now) {
    if (!std::isfinite(desktop.x) || !std::isfinite(desktop.y))
        return;
    reported_ = desktop;
    reportedAt_ = now;
}

std::optional<Point> PointerFeed::speaking(double now) {
    if (!reported_ || now - reportedAt_ >= silence)
        return std::nullopt;
    // X11's reading from before says nothing of where it stands once the desktop falls silent.
    x11_.reset();
    return layout_.toApp(*reported_);
}

Point PointerFeed::pointer(Point x11, double now) {
    if (x11_ && *x11_ != x11)
        x11MovedAt_ = now;
    x11_ = x11;
    if (!reported_ || x11MovedAt_ > reportedAt_ + silence)
        return layout_.toApp(x11);
    return layout_.toApp(*reported_);
}

} // namespace mewlark
