#include "props/PropsFrame.h"

#include <cmath>

namespace mewlark::PropsFrame {

Rect fit(Rect current, Rect shown) {
    const bool holds = !current.isEmpty() && current.minX() <= shown.minX() &&
                       current.minY() <= shown.minY() && current.maxX() >= shown.maxX() &&
                       current.maxY() >= shown.maxY();
    const double most = 2 * room;
    const bool snug =
        current.minX() >= shown.minX() - most && current.minY() >= shown.minY() - most &&
        current.maxX() <= shown.maxX() + most && current.maxY() <= shown.maxY() + most;
    if (holds && snug)
        return current;
    const double left = std::floor(shown.minX() - room), bottom = std::floor(shown.minY() - room);
    const double right = std::ceil(shown.maxX() + room), top = std::ceil(shown.maxY() + room);
    return {{left, bottom}, {right - left, top - bottom}};
}

} // namespace mewlark::PropsFrame
