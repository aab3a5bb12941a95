#pragma once

#include <chrono>

namespace mewlark {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds of a clock that never jumps; paces the frame step.
    virtual double monotonicSeconds() const = 0;
    // Wall-clock now; local calendar stamps are derived from it (see LocalCalendar).
    virtual WallTime now() const = 0;
};

} // namespace mewlark
