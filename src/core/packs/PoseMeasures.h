#pragma once

#include "platform/Image.h"

#include <optional>

// What a pack's author is told about the pixels of a pose image.
namespace mewlark::PoseMeasures {

// The fully see-through rows under the lowest row that shows the pet; nothing when no pixel
// does. The app stands the image's bottom edge on the ground, so these rows make the pet float.
std::optional<int> rowsBelowFeet(const Image& image);

// The share, 0 to 1, of the pixels round the image's edge that show: near 1 when the pose was
// saved with a solid background instead of a transparent one.
double opaqueEdgeShare(const Image& image);

} // namespace mewlark::PoseMeasures
