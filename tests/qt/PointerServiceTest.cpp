#include "PointerService.h"
#include "EventLoop.h"
#include "FakeClock.h"
#include "GeometryPrinting.h"
#include "QtDesktop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <algorithm>
#include <gtest/gtest.h>

namespace mewlark::qt {
namespace {

// The desktop side's calls on a private session bus: each is answered only once a frame has taken
// its position, so that the desktop side, which waits for the answer before it sends the newest
// position, calls at most once a frame.
class PointerServiceTest : public testing::Test {
  protected:
    // Qt makes its session bus once a process: one daemon serves all the tests.
    static void SetUpTestSuite() {
        bus_ = new QProcess;
        bus_->start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (bus_->waitForStarted() && bus_->waitForReadyRead(10000))
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus_->readLine().trimmed());
    }

    static void TearDownTestSuite() {
        bus_->kill();
        bus_->waitForFinished();
        delete bus_;
    }

    void SetUp() override {
        if (bus_->state() != QProcess::Running)
            GTEST_SKIP() << "no D-Bus daemon to test with";
        client_ = QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                                "desktop side");
        desktop_.setOnPointerMotion([this] { ++motions_; });
        service_.emplace(desktop_);
        ASSERT_TRUE(service_->registered());
    }

    void TearDown() override {
        service_.reset();
        QDBusConnection::disconnectFromBus("desktop side");
    }

    static QDBusMessage pointerCall(const QVariantList& arguments) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(PointerService::serviceName, PointerService::objectPath,
                                           PointerService::interfaceName, "MovedTo");
        call.setArguments(arguments);
        return call;
    }

    QDBusPendingCall moveTo(double x, double y, QDBusConnection* from = nullptr) {
        return (from ? *from : client_).asyncCall(pointerCall({x, y}));
    }

    // Once the bus has answered a connection, it has passed on all that the connection sent
    // before: as long as the service's socket has room, it is there for the next frame to read.
    static void handedOver(const QDBusConnection& from) {
        const QDBusPendingCall ping = from.asyncCall(QDBusMessage::createMethodCall(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.Peer", "Ping"));
        ASSERT_TRUE(processEventsUntil([&] { return ping.isFinished(); }));
        ASSERT_FALSE(ping.isError()) << ping.error().message().toStdString();
    }

    // A round trip to the service: an answer that it sent to an earlier call has come back by then.
    void settle() {
        const QDBusPendingCall ping = client_.asyncCall(
            QDBusMessage::createMethodCall(PointerService::serviceName, PointerService::objectPath,
                                           "org.freedesktop.DBus.Peer", "Ping"));
        ASSERT_TRUE(processEventsUntil([&] { return ping.isFinished(); }));
        // The service wakes the frames before it takes the next call: the wake is queued by now.
        QCoreApplication::processEvents();
    }

    static inline QProcess* bus_ = nullptr;
    QDBusConnection client_{QString()};
    test::FakeClock clock_;
    QtDesktop desktop_{clock_};
    std::optional<PointerService> service_;
    int motions_ = 0;
};

TEST_F(PointerServiceTest, AnswersOnceAFrameHasTakenThePosition) {
    QDBusPendingCall first = moveTo(100, 200);
    ASSERT_TRUE(processEventsUntil([&] { return motions_ == 1; }));
    settle();
    EXPECT_FALSE(first.isFinished()) << "answered before any frame took the position";

    EXPECT_TRUE(desktop_.pointerAnswer().has_value());
    EXPECT_TRUE(processEventsUntil([&] { return first.isFinished(); }));
    EXPECT_FALSE(first.isError()) << first.error().message().toStdString();
}

TEST_F(PointerServiceTest, FramesThatReadThePointerAnywayAreNotWoken) {
    desktop_.askPointer();
    QDBusPendingCall call = moveTo(100, 200);
    settle();
    EXPECT_EQ(motions_, 0);
    EXPECT_TRUE(desktop_.pointerAnswer().has_value());
    EXPECT_TRUE(processEventsUntil([&] { return call.isFinished(); }));
}

TEST_F(PointerServiceTest, FramesThatStopReadingAreWokenForTheNextPosition) {
    // While frames read the pointer, they read the bus too, and nothing else watches it.
    desktop_.askPointer();
    EXPECT_FALSE(desktop_.pointerAnswer().has_value());
    clock_.advance(1); // the pet has come to rest
    QDBusPendingCall call = moveTo(100, 200);
    EXPECT_TRUE(processEventsUntil([&] { return motions_ == 1; }))
        << "a position that came after the frames stopped was left unread";
    EXPECT_TRUE(desktop_.pointerAnswer().has_value());
    EXPECT_TRUE(processEventsUntil([&] { return call.isFinished(); }));
}

TEST_F(PointerServiceTest, HoldsOneAnswerAtATime) {
    // A desktop side that calls at every move is answered call by call, never left waiting.
    QDBusPendingCall first = moveTo(100, 200);
    QDBusPendingCall second = moveTo(110, 200);
    EXPECT_TRUE(processEventsUntil([&] { return first.isFinished(); }));
    settle();
    EXPECT_FALSE(second.isFinished());
    EXPECT_EQ(motions_, 1) << "one burst of moves wakes the frames once";

    desktop_.pointer();
    EXPECT_TRUE(processEventsUntil([&] { return second.isFinished(); }));
}

TEST_F(PointerServiceTest, EachFrameServesAllThatCameAndKeepsTheNewestPosition) {
    // Another caller floods the interface with 150 calls a frame, some 9,000 a second, without
    // waiting for the answers; the desktop side, which keeps one call out, is served at the next
    // frame all the same, and that frame takes its position, not an old one.
    constexpr int floodFrames = 20;
    constexpr int callsAFrame = 150;
    QDBusConnection flooder =
        QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), "flooder");
    std::vector<QDBusPendingCall> flood;
    desktop_.askPointer();
    for (int frame = 0; frame < floodFrames; ++frame) {
        for (int call = 0; call < callsAFrame; ++call)
            flood.push_back(moveTo(call, frame, &flooder));
        handedOver(flooder);
        const Point desktopSide{1000, 500.0 + frame};
        QDBusPendingCall single = moveTo(desktopSide.x, desktopSide.y);
        handedOver(client_);
        EXPECT_EQ(desktop_.pointerMailbox().take(), desktopSide)
            << "the frame after the flood's " << frame * callsAFrame << " calls";
        EXPECT_TRUE(processEventsUntil([&] { return single.isFinished(); }));
        EXPECT_FALSE(single.isError()) << single.error().message().toStdString();
    }
    EXPECT_TRUE(processEventsUntil([&] {
        return std::ranges::all_of(flood, [](const QDBusPendingCall& call) {
            return call.isFinished() && !call.isError();
        });
    })) << "a call of the flood left unanswered";
    QDBusConnection::disconnectFromBus("flooder");
}

TEST_F(PointerServiceTest, RefusesAnOversizedCallAndServesTheNextOne) {
    // A call of a megabyte, where the pointer's take a few hundred bytes: refused as soon as its
    // header is read (bench/pointer_flood.sh measures the memory that saves), which costs the
    // service its connection, and the interface is served again after.
    QDBusPendingCall oversized = client_.asyncCall(pointerCall({QByteArray(1 << 20, 'm')}));
    EXPECT_TRUE(processEventsUntil([&] { return oversized.isFinished(); }));
    EXPECT_TRUE(oversized.isError());
    EXPECT_TRUE(processEventsUntil([&] {
        return client_.interface()->isServiceRegistered(PointerService::serviceName).value();
    })) << "the name was not taken again";

    desktop_.askPointer();
    QDBusPendingCall next = moveTo(100, 200);
    handedOver(client_);
    EXPECT_EQ(desktop_.pointerMailbox().take(), (Point{100, 200}));
    EXPECT_TRUE(processEventsUntil([&] { return next.isFinished(); }));
    EXPECT_FALSE(next.isError()) << next.error().message().toStdString();
}

} // namespace
} // namespace mewlark::qt
