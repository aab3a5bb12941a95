#pragma once

#include "platform/Windows.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace mewlark::qt {

class QtWindow;

// Keeps the windows of a higher level above those of a lower one: the pet above the props and
// the laser overlay, also after one of those was shown, refitted or raised by a click.
class WindowStacking {
  public:
    void add(QtWindow& window, WindowLevel level);
    void remove(const QtWindow& window);
    // Puts every window above level back on top, after a window at level came to the front.
    void raisedAt(WindowLevel level) const;
    // Puts every window back on top, each level above the one below it.
    void raiseAll() const;
    void forEach(const std::function<void(QtWindow&)>& action) const;
    // Whether the native window is one of these, shown.
    bool showing(WId id) const;

  private:
    struct Entry {
        QtWindow* window;
        WindowLevel level;
    };
    std::vector<Entry> windows_;
};

} // namespace mewlark::qt
