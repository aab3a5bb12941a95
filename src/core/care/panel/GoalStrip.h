#pragma once

#include "care/CareModel.h"
#include "care/panel/PanelParts.h"

#include <optional>

namespace mewlark {

// The goal being saved for, with how far the balance has come.
struct GoalStrip {
    Extra extra;
    PanelText title;     // the extra's emoji and name
    PanelText remaining; // days to go, or ready
    double progress = 0; // 0 to 1
    PanelText points;    // balance against cost

    GoalStrip(const CareModel& care, const Extra& extra);

    // Only for a goal that names an extra of the catalog that is still locked.
    static std::optional<GoalStrip> forGoal(const CareModel& care);
};

// The share of an extra's cost that the balance covers, at most the whole.
double savingProgress(const CareModel& care, const Extra& extra);

} // namespace mewlark
