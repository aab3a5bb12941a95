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
    // The size depends on the size shown alone, so that a carried prop moves the window without
    // resizing it: a resized window shows nothing until its new picture comes.
    const double left = std::floor(shown.minX() - room), bottom = std::floor(shown.minY() - room);
    return {
        {left, bottom},
        {std::ceil(shown.size.width) + 2 * room + 1, std::ceil(shown.size.height) + 2 * room + 1}};
}

} // namespace mewlark::PropsFrame
