#pragma once

#include "care/CareModel.h"
#include "care/panel/PanelParts.h"

#include <locale>
#include <vector>

namespace mewlark {

// One extra of the catalog: its price or "Unlocked ✓", and while locked, progress and buttons.
struct ExtraRow {
    Extra extra;
    PanelText emoji;
    PanelText name;
    PanelText status;
    PanelText blurb;
    bool unlocked = false;
    double progress = 0;
    PanelButton goal; // borderless
    PanelButton unlock;

    static constexpr Font goalFont = PanelFonts::regular(11);
};

// Every extra of the catalog in order, under a hint about the pace of saving.
struct ExtrasList {
    PanelText hint;
    std::vector<ExtraRow> rows;

    ExtrasList() = default;
    ExtrasList(const CareModel& care, const std::locale& locale, const CarePress& press);
};

} // namespace mewlark
