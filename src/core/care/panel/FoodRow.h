#pragma once

#include "care/CareModel.h"
#include "care/panel/CareActions.h"
#include "care/panel/PanelParts.h"

namespace mewlark {

// One food of the shop: what it does, how many are in stock, and buttons to feed or buy it.
struct FoodRow {
    Food food;
    PanelText emoji;
    PanelText name;
    PanelText effects;
    PanelText stock;
    PanelButton feed;
    PanelButton buy;

    FoodRow(const CareModel& care, const Food& food, const CareActions& actions,
            const CarePress& press);
};

} // namespace mewlark
