#pragma once

#include "platform/Desktop.h"
#include "platform/DesktopFeed.h"

#include <cstddef>
#include <vector>

namespace mewlark {

// Which screens a full-screen window covers (see screenCovered), kept as the desktop's windows
// and screens change. The debug log tells of each change, numbering the screens from 1 in the
// order of Desktop::screens(), the main screen first.
class CoveredScreens {
  public:
    CoveredScreens(Desktop& desktop, DesktopFeed& feed);
    // The screen at this index of Desktop::screens(); false for one that is not there.
    bool covered(std::size_t screen) const { return screen < covered_.size() && covered_[screen]; }

  private:
    void update();

    DesktopFeed& feed_;
    std::vector<Rect> screens_;
    std::vector<bool> covered_;
};

} // namespace mewlark
