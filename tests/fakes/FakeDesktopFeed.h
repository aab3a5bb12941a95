#pragma once

#include "platform/DesktopFeed.h"

namespace mewlark::test {

// The desktop feed as the tests set it: windows, lock and do-not-disturb through the feed's own
// setters, the idle time as a test leaves it, each reading counted.
class FakeDesktopFeed : public DesktopFeed {
  public:
    std::optional<double> idle;
    int idleReads = 0;

    std::optional<double> idleSeconds() override {
        ++idleReads;
        return idle;
    }
};

} // namespace mewlark::test
