/*
 * Raises the kept windows when a stacking change leaves a mapped managed window above one of them.
 */
#include "X11KeepAbove.h"

namespace mewlark::qt {

X11KeepAbove::X11KeepAbove(X11RootWatch& watch, std::function<void()> raise,
                           std::function<bool(std::uint32_t)> kept)
    : raise_(std::move(raise)), kept_(std::move(kept)) {
    watch.listen([this, &watch](const xcb_generic_event_t&, X11Stack::Change change) {
        if (change == X11Stack::Change::stacking && overtaken(watch.children()))
            raise_();
        return false;
    });
}

bool X11KeepAbove::overtaken(const std::vector<X11Child>& stack) const {
    bool oursBelow = false;
    for (const X11Child& child : stack) {
        if (!child.mapped)
            continue;
        // The walk runs bottom to top: kept, menu, managed gives true at the third window, while
        // managed, kept, menu gives false.
        if (kept_(child.id))
            oursBelow = true;
        else if (oursBelow && !child.overrideRedirect)
            return true;
    }
    return false;
}

} // namespace mewlark::qt
