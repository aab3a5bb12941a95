#pragma once

#include "DBusSwitch.h"
#include "GnomeBanners.h"
#include "platform/DesktopFeed.h"

#include <QDBusConnection>
#include <memory>
#include <vector>

namespace mewlark::qt {

// The session's lock and do-not-disturb, from whichever of the desktop's services are there: the
// screen savers' Active (org.freedesktop.ScreenSaver, org.gnome.ScreenSaver) and logind's
// LockedHint for this session on the system bus; the notification server's Inhibited and
// GNOME's show-banners. Each is followed by its change signal; a missing one counts as unknown.
class SessionSwitches {
  public:
    SessionSwitches(DesktopFeed& feed, QDBusConnection session, QDBusConnection system);

  private:
    void followLoginSession(const QString& path);

    DesktopFeed& feed_;
    QDBusConnection system_;
    std::vector<std::unique_ptr<DBusSwitch>> switches_;
    GnomeBanners banners_;
    QObject answers_; // parent of the questions still out
};

} // namespace mewlark::qt
