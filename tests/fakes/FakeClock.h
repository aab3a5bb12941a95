/*
 * A clock that stands still until a test calls advance(), which moves the monotonic and the wall
 * time together; setting one field alone makes them part.
 */
#pragma once

#include "platform/Clock.h"

namespace mewlark::test {

class FakeClock : public Clock {
  public:
    double monotonic = 100;
    WallTime wall = std::chrono::system_clock::from_time_t(1'765'000'000);

    double monotonicSeconds() const override { return monotonic; }
    WallTime now() const override { return wall; }

    void advance(double seconds) {
        monotonic += seconds;
        wall +=
            std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
    }
};

} // namespace mewlark::test
