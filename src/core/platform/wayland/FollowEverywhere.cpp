/*
 * Ties a menu entry and a launch step to a helper installed on the desktop side. Each function
 * asks offered() first and stops on null, so what it points to is read only after that check.
 * Failures arrive as optional texts: the menu command shows them in an alert, the launch step
 * writes them to the system log.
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
            desktop.alert("Couldn't remove the pointer helper", *error, Desktop::Tone::warning);
        // Leaves even when the removal failed, so one command never goes on to offer an
        // installation.
        return;
    }
    if (!desktop.confirm("Follow the pointer everywhere?", side->explanation(), "Install",
                         Desktop::Risk::none))
        return;
    if (const auto error = helper.install())
        desktop.alert("Couldn't install the pointer helper", *error, Desktop::Tone::warning);
    else if (side->needsNewLogin)
        desktop.alert("The pointer helper is installed",
                      "The pet follows the pointer everywhere after you next log in.",
                      Desktop::Tone::information);
}

void keepCurrent(Desktop& desktop, PointerHelper& helper) {
    const DesktopSide* side = helper.offered();
    if (!side || !helper.outdated())
        return;
    // No question is asked here, and install() runs over the outdated copy without a remove()
    // before it.
    if (const auto error = helper.install())
        desktop.systemLog("the pointer helper from another version of Mewlark could not be "
                          "replaced: " +
                          *error);
    else
        desktop.systemLog(std::string("the pointer helper was replaced by this version's") +
                          (side->needsNewLogin ? ", which works from the next login" : ""));
}

} // namespace mewlark::FollowEverywhere
