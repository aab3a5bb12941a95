#include "platform/wayland/PointerFeed.h"

#include <cmath>

namespace mewlark {

bool PointerFeed::received(Point desktop, double now) {
    if (!std::isfinite(desktop.x) || !std::isfinite(desktop.y))
        return false;
    reported_ = desktop;
    reportedAt_ = now;
    const bool first = !unread_;
    unread_ = true;
    return first;
}

Point PointerFeed::pointer(Point x11, double now) {
    if (x11_ && *x11_ != x11)
        x11MovedAt_ = now;
    x11_ = x11;
    unread_ = false;
    if (!reported_ || x11MovedAt_ > reportedAt_ + silence)
        return x11;
    return layout_.toApp(*reported_);
}

} // namespace mewlark
