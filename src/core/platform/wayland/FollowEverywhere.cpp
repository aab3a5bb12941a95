/*
 * Serves one menu entry that installs or removes the pointer helper. Both functions ask the helper
 * first what it offers: with nothing offered there is no state to show and toggling does nothing.
 * Failures reach the user as alerts and are not returned to the caller.
 */
#include "platform/wayland/FollowEverywhere.h"

namespace mewlark::FollowEverywhere {

std::optional<bool> menuState(const PointerHelper& helper) {
    if (!helper.offered())
        return std::nullopt;
    return helper.installed();
}

void toggle(Desktop& desktop, PointerHelper& helper) {
    const DesktopSide* side = helper.offered();
    if (!side)
        return;
    if (helper.installed()) {
        if (const auto error = helper.remove())
            desktop.alert("Couldn't remove the pointer helper", *error);
        return;
    }
    if (!desktop.confirm("Follow the pointer everywhere?", side->explanation(), "Install",
                         Desktop::Risk::none))
        return;
    // A value here is the error text; no value means success.
    if (const auto error = helper.install())
        desktop.alert("Couldn't install the pointer helper", *error);
    else if (side->needsNewLogin)
        desktop.alert("The pointer helper is installed",
                      "The pet follows the pointer everywhere after you next log in.");
}

} // namespace mewlark::FollowEverywhere
