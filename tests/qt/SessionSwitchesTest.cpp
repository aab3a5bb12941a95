// GLib names a field `signals`, which Qt's headers make a keyword: GLib first.
#include <gio/gio.h>

#include "EventLoop.h"
#include "FakeDesktopFeed.h"
#include "SessionSwitches.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace mewlark::qt {
namespace {

// A desktop service's object on the test's bus: answers every call with the value its member
// holds, or with an error for a member it lacks.
class FakeObject : public QDBusVirtualObject {
  public:
    // Looked up at each call, so a test can change an answer while the switches are running.
    std::map<QString, QVariant> answers; // by member name, or by property name for Get

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
        // A property is read by Get with two arguments, the interface and the property's name, so
        // the second one is the key. Get for "Inhibited" looks up "Inhibited", while a call of
        // GetActive looks up its own name. The interface is not compared. A property's value goes
        // back wrapped in a variant, as Get's reply must be; a method's goes back plain.
        const bool property = call.member() == "Get" && call.arguments().size() == 2;
        const QString name = property ? call.arguments()[1].toString() : call.member();
        const auto found = answers.find(name);
        // The error gives the caller an answer at once, where silence would leave it waiting for a
        // timeout.
        if (found == answers.end())
            bus.send(call.createErrorReply(QDBusError::UnknownProperty, name));
        else if (property)
            bus.send(call.createReply(QVariant::fromValue(QDBusVariant(found->second))));
        else
            bus.send(call.createReply(found->second));
        // Tells Qt that the call was handled, so that it sends no error reply of its own.
        return true;
    }
};

const QString saverName = "org.freedesktop.ScreenSaver";
const QString saverPath = "/org/freedesktop/ScreenSaver";
const QString notificationsName = "org.freedesktop.Notifications";
const QString notificationsPath = "/org/freedesktop/Notifications";
const QString loginName = "org.freedesktop.login1";
const QString sessionPath = "/org/freedesktop/login1/session/_3";

// The app's switches on a private bus that stands for both the session and the system bus, with
// the desktop's services played by another connection.
class SessionSwitchesTest : public testing::Test {
  protected:
    // One daemon serves the whole suite; the connections to it are made anew for each test.
    static void SetUpTestSuite() {
        // The switches read GNOME's setting too: never the user's own.
        qputenv("GSETTINGS_BACKEND", "memory");
        bus_ = new QProcess;
        // The daemon writes its address to standard output, where the next lines read it. Without
        // forking it stays our child, so it can be killed at the end.
        bus_->start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        // If the daemon is missing or prints nothing within ten seconds, the address stays empty
        // and SetUp skips each test.
        if (bus_->waitForStarted() && bus_->waitForReadyRead(10000))
            address_ = bus_->readLine().trimmed();
    }
    static void TearDownTestSuite() {
        bus_->kill();
        // Waits for the end, as a QProcess should not be deleted while its process still runs.
        bus_->waitForFinished();
        delete bus_;
    }

    void SetUp() override {
        if (address_.isEmpty())
            GTEST_SKIP() << "no D-Bus daemon to test with";
        // Two connections make the services and the app separate peers, so calls and signals
        // really cross the bus.
        services_ = QDBusConnection::connectToBus(address_, "services");
        app_ = QDBusConnection::connectToBus(address_, "app");
        ASSERT_TRUE(services_.isConnected() && app_.isConnected());
    }
    void TearDown() override {
        // The switches go first, while the connection they were given is still open. This also
        // runs after a skipped SetUp, when there are no switches to reset.
        switches_.reset();
        for (const QString& name : {saverName, notificationsName, loginName})
            services_.unregisterService(name);
        // Frees the two names; otherwise the next connectToBus would hand back the old connection
        // instead of opening a new one.
        QDBusConnection::disconnectFromBus("services");
        QDBusConnection::disconnectFromBus("app");
    }

    void offer(const QString& name, const QString& path, FakeObject& object) {
        // The object comes before the name: whoever sees the name appear may call at once, and
        // must find the object there.
        ASSERT_TRUE(services_.registerVirtualObject(path, &object));
        ASSERT_TRUE(services_.registerService(name));
    }
    void emitSignal(const QString& path, const QString& interface, const QString& name,
                    const QList<QVariant>& arguments) {
        QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
        message.setArguments(arguments);
        // Sent by the connection that owns the service names, so it reaches a receiver that
        // listens to one service only.
        services_.send(message);
    }
    void propertyChanged(const QString& path, const QString& interface, const QString& property,
                         bool value) {
        // The arguments are the interface, the changed properties with their values, and the names
        // of those that changed without a value, here none.
        emitSignal(path, "org.freedesktop.DBus.Properties", "PropertiesChanged",
                   {interface, QVariantMap{{property, value}}, QStringList{}});
    }
    void start() { switches_.emplace(feed_, app_, app_); }

    static inline QProcess* bus_ = nullptr;
    static inline QString address_;
    QDBusConnection services_{QString()};
    QDBusConnection app_{QString()};
    test::FakeDesktopFeed feed_;
    // Empty until start(), so each test chooses whether the services are there before the switches
    // or come later.
    std::optional<SessionSwitches> switches_;
};

TEST_F(SessionSwitchesTest, AScreenSaverThatComesLaterIsFollowedAndItsGoingIsUnknown) {
    start();
    FakeObject saver;
    saver.answers["GetActive"] = true;
    offer(saverName, saverPath, saver);
    // An unknown state equals neither true nor false, so this waits for a real answer.
    ASSERT_TRUE(processEventsUntil([&] { return feed_.locked() == true; }));
    services_.unregisterService(saverName);
    EXPECT_TRUE(processEventsUntil([&] { return !feed_.locked().has_value(); }));
}

TEST_F(SessionSwitchesTest, FollowsTheScreenSaversSignal) {
    FakeObject saver;
    saver.answers["GetActive"] = false;
    offer(saverName, saverPath, saver);
    start();
    // Waiting for the first answer ensures that it can't arrive after the signal and hide the
    // signal's effect.
    ASSERT_TRUE(processEventsUntil([&] { return feed_.locked() == false; }));
    // GetActive would still answer false, so the true awaited next can only come from the signal's
    // own argument.
    emitSignal(saverPath, saverName, "ActiveChanged", {true});
    EXPECT_TRUE(processEventsUntil([&] { return feed_.locked() == true; }));
}

TEST_F(SessionSwitchesTest, FollowsTheNotificationServersInhibitedProperty) {
    FakeObject notifications;
    notifications.answers["Inhibited"] = false;
    offer(notificationsName, notificationsPath, notifications);
    start();
    ASSERT_TRUE(processEventsUntil([&] { return feed_.doNotDisturb() == false; }));
    // The stored answer is still false here, so the true must be taken from the signal.
    propertyChanged(notificationsPath, notificationsName, "Inhibited", true);
    ASSERT_TRUE(processEventsUntil([&] { return feed_.doNotDisturb() == true; }));
    // Told only that it changed: asked again.
    notifications.answers["Inhibited"] = false;
    // The property is listed as changed but has no value, so only a new Get can bring the false
    // awaited below.
    emitSignal(notificationsPath, "org.freedesktop.DBus.Properties", "PropertiesChanged",
               {notificationsName, QVariantMap{}, QStringList{"Inhibited"}});
    EXPECT_TRUE(processEventsUntil([&] { return feed_.doNotDisturb() == false; }));
}

TEST_F(SessionSwitchesTest, AServiceWithoutTheSwitchTellsUnknown) {
    FakeObject notifications;
    offer(notificationsName, notificationsPath, notifications);
    std::vector<std::optional<bool>> told;
    // A switch built alone with a recording callback shows each call, so being told "unknown" can
    // be kept apart from being told nothing.
    DBusSwitch inhibited(
        app_, {notificationsName, notificationsPath, notificationsName, {}, {}, "Inhibited"},
        [&](std::optional<bool> on) { told.push_back(on); });
    ASSERT_TRUE(processEventsUntil([&] { return !told.empty(); }));
    EXPECT_EQ(told, (std::vector<std::optional<bool>>{std::nullopt}));
}

TEST_F(SessionSwitchesTest, FollowsTheLoginManagersLockedHintForThisSession) {
    FakeObject manager;
    // The first of two steps: the manager answers with the session's path, and the locked hint is
    // then read from the object at that path.
    manager.answers["GetSessionByPID"] = QVariant::fromValue(QDBusObjectPath(sessionPath));
    FakeObject session;
    session.answers["LockedHint"] = true;
    // Registered before the manager's name is offered, so the session can be asked as soon as its
    // path is known.
    ASSERT_TRUE(services_.registerVirtualObject(sessionPath, &session));
    offer(loginName, "/org/freedesktop/login1", manager);
    start();
    ASSERT_TRUE(processEventsUntil([&] { return feed_.locked() == true; }));
    propertyChanged(sessionPath, "org.freedesktop.login1.Session", "LockedHint", false);
    EXPECT_TRUE(processEventsUntil([&] { return feed_.locked() == false; }));
}

// GNOME's switch, in the memory backend that this test process chooses.
TEST(GnomeBanners, FollowsShowBanners) {
    // Set here as well, because this test doesn't use the fixture above and may be run alone.
    qputenv("GSETTINGS_BACKEND", "memory");
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    // Looked up first because g_settings_new ends the whole process when a schema is not
    // installed.
    GSettingsSchema* schema =
        source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.notifications", TRUE)
               : nullptr;
    if (!schema)
        GTEST_SKIP() << "GNOME's notification settings are not installed";
    // The lookup returned a reference of our own, and only the schema's presence mattered.
    g_settings_schema_unref(schema);
    std::optional<bool> quiet;
    GnomeBanners banners([&](std::optional<bool> q) { quiet = q; });
    // No events are processed before this, so the constructor itself must report the state. The
    // sense is reversed: banners shown means not quiet.
    EXPECT_EQ(quiet, false);
    GSettings* settings = g_settings_new("org.gnome.desktop.notifications");
    g_settings_set_boolean(settings, "show-banners", FALSE);
    EXPECT_TRUE(processEventsUntil([&] { return quiet == true; }));
    // The memory backend keeps values for as long as the process runs, so the default is put back
    // for whatever runs next.
    g_settings_reset(settings, "show-banners");
    g_object_unref(settings);
}

} // namespace
} // namespace mewlark::qt
