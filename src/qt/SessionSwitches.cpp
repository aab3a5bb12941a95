/*
 * Reports screen locks and do-not-disturb to the feed, each under the source it came from. The
 * session bus switches are set up at once; the login session's needs an object path first, so the
 * constructor asks logind without waiting and the answer adds that switch later. The callbacks
 * pass an empty optional on unchanged and hold the feed by reference, so it has to outlive this
 * object.
 */
#include "SessionSwitches.h"

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace mewlark::qt {

namespace {

// The name is both the service and the interface here. The last field, left empty, is the
// property, which the switches further down name instead of a method and a signal.
DBusSwitchPlace screenSaver(const QString& name, const QString& path) {
    return {name, path, name, "GetActive", "ActiveChanged", {}};
}

} // namespace

SessionSwitches::SessionSwitches(DesktopFeed& feed, QDBusConnection session, QDBusConnection system)
    : feed_(feed), system_(std::move(system)), banners_([&feed](std::optional<bool> quiet) {
          feed.setDoNotDisturb(QuietSource::bannerSetting, quiet);
      }) {
    const auto locked = [&feed](LockSource source) {
        return [&feed, source](std::optional<bool> on) { feed.setLocked(source, on); };
    };
    switches_.push_back(std::make_unique<DBusSwitch>(
        session, screenSaver("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"),
        locked(LockSource::screenSaver)));
    switches_.push_back(std::make_unique<DBusSwitch>(
        session, screenSaver("org.gnome.ScreenSaver", "/org/gnome/ScreenSaver"),
        locked(LockSource::gnomeScreenSaver)));
    switches_.push_back(
        std::make_unique<DBusSwitch>(session,
                                     DBusSwitchPlace{"org.freedesktop.Notifications",
                                                     "/org/freedesktop/Notifications",
                                                     "org.freedesktop.Notifications",
                                                     {},
                                                     {},
                                                     "Inhibited"},
                                     [&feed](std::optional<bool> on) {
                                         feed.setDoNotDisturb(QuietSource::notificationServer, on);
                                     }));
    // Tested on the member, as the parameter has been moved from. Without a system bus the session
    // bus switches above stay in place.
    if (!system_.isConnected())
        return;
    // logind names this process's session; its LockedHint is followed from then on.
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                       "org.freedesktop.login1.Manager", "GetSessionByPID");
    // GetSessionByPID takes an unsigned 32-bit argument while applicationPid() returns 64 bits,
    // and D-Bus matches argument types exactly.
    call << quint32(QCoreApplication::applicationPid());
    auto* pending = new QDBusPendingCallWatcher(system_.asyncCall(call), &answers_);
    QObject::connect(pending, &QDBusPendingCallWatcher::finished,
                     [this](QDBusPendingCallWatcher* answered) {
                         const QDBusPendingReply<QDBusObjectPath> reply = *answered;
                         answered->deleteLater();
                         // An error, as when the process belongs to no login session, adds no
                         // switch.
                         if (reply.isValid())
                             followLoginSession(reply.value().path());
                     });
}

void SessionSwitches::followLoginSession(const QString& path) {
    switches_.push_back(std::make_unique<DBusSwitch>(
        system_,
        DBusSwitchPlace{
            "org.freedesktop.login1", path, "org.freedesktop.login1.Session", {}, {}, "LockedHint"},
        [this](std::optional<bool> on) { feed_.setLocked(LockSource::loginManager, on); }));
}

} // namespace mewlark::qt
