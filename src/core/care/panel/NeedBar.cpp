#include "care/panel/NeedBar.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

double NeedBar::fillWidth(double barWidth) const {
    // A value read from a file may lie outside 0 to 100; the fill still stays inside its bar.
    return std::min(std::max(barWidth * value / 100, minimumFill), std::max(barWidth, minimumFill));
}

std::string NeedBar::percent() const {
    return std::to_string(std::llround(value)) + "%";
}

} // namespace mewlark
