#pragma once

#include "platform/Desktop.h"

#include <optional>
#include <vector>

namespace mewlark {

// Where a thing left on no screen belongs: the point of the screens' visible frames nearest to
// it. None when the point lies on a screen's frame already, or when there is no screen at all.
std::optional<Point> backOnScreen(const std::vector<Screen>& screens, Point point);

} // namespace mewlark
