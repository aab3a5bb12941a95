#pragma once

#include "care/panel/PanelParts.h"

#include <string>

namespace mewlark {

// One need as a labelled capsule bar with its percentage.
struct NeedBar {
    std::string label;
    double value = 0; // 0 to 100
    Ink colour = Ink::primary;

    static constexpr double lowBelow = 30;
    static constexpr double minimumFill = 8; // a nearly empty need still shows a sliver

    // Width of the filled capsule in a bar of the given width.
    double fillWidth(double barWidth) const;
    Ink fillInk() const { return value < lowBelow ? Ink::red : colour; }
    // The value rounded to a whole number, halves away from zero, with "%".
    std::string percent() const;

    static constexpr Font labelFont = PanelFonts::semibold(12);
    static constexpr Font percentFont = PanelFonts::bold(11);
};

} // namespace mewlark
