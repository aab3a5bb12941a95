#pragma once

#include "ScreenSpace.h"
#include "SessionSwitches.h"
#include "X11RootWatch.h"
#include "X11WindowList.h"
#include "platform/Desktop.h"
#include "platform/DesktopFeed.h"

namespace mewlark::qt {

// The desktop feed from X11: the window manager's windows through the shared root watch, the idle
// time from the MIT-SCREEN-SAVER extension, read only when asked; and, once the session's buses
// are handed over, the lock and do-not-disturb from the desktop's services.
class QtDesktopFeed : public DesktopFeed {
  public:
    QtDesktopFeed(X11RootWatch& watch, Desktop& desktop);
    // One round trip to the X server.
    std::optional<double> idleSeconds() override;
    void followSession(QDBusConnection session, QDBusConnection system);

  private:
    // From the root's pixels (which Qt keeps for the screens' corners and divides by their
    // scale for their sizes) to the core's coordinates.
    Rect toCore(Rect x11) const;

    X11RootWatch& watch_;
    // Read once for all the frames, anew when the screens change.
    DesktopLayout layout_ = ScreenSpace::desktopLayout();
    ScreenSpace space_ = ScreenSpace::current();
    X11WindowList windows_;
    std::optional<SessionSwitches> switches_;
};

} // namespace mewlark::qt
