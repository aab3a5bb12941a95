#pragma once

#include "care/Food.h"

#include <functional>

namespace mewlark {

// What the care panel asks of the shell: put a bowl of this food down, start the laser chase.
struct CareActions {
    std::function<void(const Food&)> feed;
    std::function<void()> play;
};

} // namespace mewlark
