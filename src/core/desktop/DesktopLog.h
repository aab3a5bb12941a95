#pragma once

#include "platform/DesktopFeed.h"

#include <optional>
#include <string>
#include <vector>

namespace mewlark {

// Tells the debug log what changed in the desktop feed: a line for each window of another program
// that came, changed or went, and for the lock and do-not-disturb. This program's own windows
// are left out, as the pet's moves with every step. Listens only while the debug log is on.
class DesktopLog {
  public:
    explicit DesktopLog(DesktopFeed& feed);

    // "window 4194305 484x316 at 100,200 active maximised", in the core's coordinates.
    static std::string describe(const DesktopWindow& window);

  private:
    void changed();

    DesktopFeed& feed_;
    std::vector<DesktopWindow> logged_;
    std::optional<bool> locked_;
    std::optional<bool> quiet_;
};

} // namespace mewlark
