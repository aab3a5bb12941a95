/*
 * Prepares the strip for the extra being saved for. forGoal() decides whether there is a strip at
 * all, and the constructor then turns balance and cost into a share and three texts.
 */
#include "care/panel/GoalStrip.h"

#include "care/Catalog.h"

#include <algorithm>

namespace mewlark {

// Converted to double before dividing, so the fraction survives: 150 points against a cost of 600
// give 0.25, and 900 points give 1.0 instead of 1.5.
double savingProgress(const CareModel& care, const Extra& extra) {
    return std::min(double(care.state().points) / double(extra.cost), 1.0);
}

GoalStrip::GoalStrip(const CareModel& care, const Extra& extra)
    : extra(extra), progress(savingProgress(care, extra)) {
    title = {extra.emoji + "  Saving for: " + extra.name, PanelFonts::bold(12)};
    remaining = secondaryText(progress >= 1
                                  ? "Ready to unlock!"
                                  : "about " + std::to_string(care.daysToGo(extra)) + " days to go",
                              11);
    points = secondaryText(std::to_string(care.state().points) + " / " +
                               std::to_string(extra.cost) + " paw points",
                           10.5);
}

std::optional<GoalStrip> GoalStrip::forGoal(const CareModel& care) {
    const auto& goal = care.state().goal;
    if (!goal)
        return std::nullopt;
    const auto extra = Catalog::extra(*goal);
    if (!extra || care.isUnlocked(*extra))
        return std::nullopt;
    return GoalStrip(care, *extra);
}

} // namespace mewlark
