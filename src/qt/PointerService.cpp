#include "PointerService.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <dbus/dbus.h>
#include <string>

namespace mewlark::qt {

namespace {

// The calls are two numbers, and the connection is this interface's own (QtDBus keeps another):
// nothing that belongs on it comes near this. libdbus refuses a bigger message as soon as its
// header says how big it is, before gathering it in memory; what waits to be dispatched is held
// to the same, which costs nothing, as each read is dispatched at once.
constexpr long messagesAtMost = 64 * 1024;
// A read takes at most about 4 KiB, some twenty calls, and the socket holds a few hundred: these
// rounds empty it even while the bus fills it again, and then end, however fast a caller sends.
constexpr int readsAtMost = 64;
// A caller that keeps sending oversized calls costs one new connection a second at most.
constexpr qint64 connectAgainAtMostEveryMs = 1000;

// KWin scripts pass whole numbers as integers, GNOME Shell passes doubles: both are taken.
constexpr const char* introspection = R"(<node>
  <interface name="io.github.mewlark.Mewlark.Pointer">
    <method name="MovedTo"><arg name="x" type="d" direction="in"/><arg name="y" type="d" direction="in"/></method>
  </interface>
</node>
)";

std::optional<Point> position(DBusMessage* call) {
    double x = 0, y = 0;
    if (dbus_message_has_signature(call, "dd") &&
        dbus_message_get_args(call, nullptr, DBUS_TYPE_DOUBLE, &x, DBUS_TYPE_DOUBLE, &y,
                              DBUS_TYPE_INVALID))
        return Point{x, y};
    dbus_int32_t ix = 0, iy = 0;
    if (dbus_message_has_signature(call, "ii") &&
        dbus_message_get_args(call, nullptr, DBUS_TYPE_INT32, &ix, DBUS_TYPE_INT32, &iy,
                              DBUS_TYPE_INVALID))
        return Point{double(ix), double(iy)};
    return std::nullopt;
}

DBusHandlerResult handle(DBusConnection* bus, DBusMessage* message, void* service) {
    if (dbus_message_is_method_call(message, PointerService::interfaceName, "MovedTo")) {
        const std::optional<Point> at = position(message);
        if (!at)
            return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
        static_cast<PointerService*>(service)->movedTo(*at, message);
        return DBUS_HANDLER_RESULT_HANDLED;
    }
    if (dbus_message_is_method_call(message, DBUS_INTERFACE_INTROSPECTABLE, "Introspect")) {
        DBusMessage* reply = dbus_message_new_method_return(message);
        dbus_message_append_args(reply, DBUS_TYPE_STRING, &introspection, DBUS_TYPE_INVALID);
        dbus_connection_send(bus, reply, nullptr);
        dbus_message_unref(reply);
        return DBUS_HANDLER_RESULT_HANDLED;
    }
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
}

// libdbus's watches and timeouts as socket notifiers and timers of the main thread's event loop.
// libdbus may let one go while it is being handled: it is stopped at once and deleted later.
void letGo(QObject* object) {
    object->disconnect();
    object->deleteLater();
}

dbus_bool_t addWatch(DBusWatch* watch, void* service) {
    const unsigned flags = dbus_watch_get_flags(watch);
    auto* notifier = new QSocketNotifier(dbus_watch_get_unix_fd(watch),
                                         (flags & DBUS_WATCH_READABLE) ? QSocketNotifier::Read
                                                                       : QSocketNotifier::Write);
    QObject::connect(notifier, &QSocketNotifier::activated, [watch, flags, service] {
        dbus_watch_handle(watch, flags);
        static_cast<PointerService*>(service)->drain();
    });
    dbus_watch_set_data(watch, notifier, [](void* n) {
        static_cast<QSocketNotifier*>(n)->setEnabled(false);
        letGo(static_cast<QSocketNotifier*>(n));
    });
    static_cast<PointerService*>(service)->watchAdded(watch);
    return TRUE;
}

void removeWatch(DBusWatch* watch, void* service) {
    static_cast<PointerService*>(service)->watchRemoved(watch);
    dbus_watch_set_data(watch, nullptr, nullptr);
}

void toggleWatch(DBusWatch* watch, void* service) {
    static_cast<PointerService*>(service)->reflect(watch);
}

void reflect(DBusTimeout* timeout) {
    auto* timer = static_cast<QTimer*>(dbus_timeout_get_data(timeout));
    if (!timer)
        return;
    if (dbus_timeout_get_enabled(timeout))
        timer->start(dbus_timeout_get_interval(timeout));
    else
        timer->stop();
}

dbus_bool_t addTimeout(DBusTimeout* timeout, void* service) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timeout, service] {
        dbus_timeout_handle(timeout);
        static_cast<PointerService*>(service)->dispatch();
    });
    dbus_timeout_set_data(timeout, timer, [](void* t) {
        static_cast<QTimer*>(t)->stop();
        letGo(static_cast<QTimer*>(t));
    });
    reflect(timeout);
    return TRUE;
}

void removeTimeout(DBusTimeout* timeout, void*) {
    dbus_timeout_set_data(timeout, nullptr, nullptr);
}

void toggleTimeout(DBusTimeout* timeout, void*) {
    reflect(timeout);
}

} // namespace

PointerService::PointerService(QtDesktop& desktop) : desktop_(desktop) {
    framesGone_.setSingleShot(true);
    framesGone_.setInterval(
        std::chrono::milliseconds(int(PointerMailbox::framesAtLeastEvery * 1000)));
    QObject::connect(&framesGone_, &QTimer::timeout, [this] { leaveReadingToFrames(false); });
    lost_.setSingleShot(true);
    QObject::connect(&lost_, &QTimer::timeout, [this] { connectAgain(); });
    registered_ = connectToBus();
    if (registered_)
        desktop_.pointerMailbox().onTake = [this] { takenByFrame(); };
}

PointerService::~PointerService() {
    desktop_.pointerMailbox().onTake = nullptr;
    if (bus_)
        closeBus();
}

bool PointerService::connectToBus() {
    bus_ = dbus_bus_get_private(DBUS_BUS_SESSION, nullptr);
    if (!bus_)
        return false;
    // A session bus that goes away must not take Mewlark with it.
    dbus_connection_set_exit_on_disconnect(bus_, FALSE);
    dbus_connection_set_max_message_size(bus_, messagesAtMost);
    dbus_connection_set_max_received_size(bus_, messagesAtMost);
    static constexpr DBusObjectPathVTable vtable{nullptr, handle,  nullptr,
                                                 nullptr, nullptr, nullptr};
    const bool served =
        dbus_connection_try_register_object_path(bus_, objectPath, &vtable, this, nullptr) &&
        dbus_bus_request_name(bus_, serviceName, DBUS_NAME_FLAG_DO_NOT_QUEUE, nullptr) ==
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER &&
        dbus_connection_set_watch_functions(bus_, addWatch, removeWatch, toggleWatch, this,
                                            nullptr) &&
        dbus_connection_set_timeout_functions(bus_, addTimeout, removeTimeout, toggleTimeout, this,
                                              nullptr);
    if (!served) {
        closeBus();
        return false;
    }
    dispatch();
    return true;
}

void PointerService::closeBus() {
    if (heldAnswer_)
        dbus_message_unref(heldAnswer_);
    heldAnswer_ = nullptr;
    dbus_connection_close(bus_);
    dbus_connection_unref(bus_);
    bus_ = nullptr;
}

void PointerService::connectAgain() {
    desktop_.systemLog("the pointer helper's connection to the session bus was lost (the bus "
                       "went away, or a caller sent a message over " +
                       std::to_string(messagesAtMost / 1024) + " KiB); connecting again");
    closeBus();
    sinceConnectedAgain_.start();
    registered_ = connectToBus();
    if (!registered_)
        desktop_.systemLog("the pointer helper cannot reach Mewlark any more: " +
                           std::string(serviceName) + " could not be served on the session bus");
}

void PointerService::movedTo(Point desktop, DBusMessage* call) {
    // No more than one answer is ever held: a desktop side that calls at every move is answered
    // call by call.
    answerHeldCall();
    if (!dbus_message_get_no_reply(call))
        heldAnswer_ = dbus_message_new_method_return(call);
    if (desktop_.pointerMailbox().post(desktop))
        desktop_.pointerReported();
}

void PointerService::dispatch() {
    while (dbus_connection_dispatch(bus_) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    if (dbus_connection_get_is_connected(bus_) || lost_.isActive())
        return;
    const qint64 waited =
        sinceConnectedAgain_.isValid() ? sinceConnectedAgain_.elapsed() : connectAgainAtMostEveryMs;
    lost_.start(int(std::max<qint64>(0, connectAgainAtMostEveryMs - waited)));
}

void PointerService::drain() {
    if (!bus_)
        return;
    for (int read = 0; read < readsAtMost; ++read) {
        const bool connected = dbus_connection_read_write(bus_, 0);
        const bool came = dbus_connection_get_dispatch_status(bus_) == DBUS_DISPATCH_DATA_REMAINS;
        dispatch();
        if (!connected || !came)
            return;
    }
}

void PointerService::watchAdded(DBusWatch* watch) {
    if (dbus_watch_get_flags(watch) & DBUS_WATCH_READABLE)
        readWatches_.push_back(watch);
    reflect(watch);
}

void PointerService::watchRemoved(DBusWatch* watch) {
    std::erase(readWatches_, watch);
}

void PointerService::reflect(DBusWatch* watch) {
    const bool framesRead = framesRead_ && (dbus_watch_get_flags(watch) & DBUS_WATCH_READABLE);
    if (auto* notifier = static_cast<QSocketNotifier*>(dbus_watch_get_data(watch)))
        notifier->setEnabled(dbus_watch_get_enabled(watch) && !framesRead);
}

void PointerService::takenByFrame() {
    if (!bus_)
        return;
    // Frames that come again soon read the socket themselves, so that a call wakes no one.
    if (desktop_.pointerMailbox().framesRead()) {
        leaveReadingToFrames(true);
        framesGone_.start();
    }
    drain();
    answerHeldCall();
}

void PointerService::leaveReadingToFrames(bool leave) {
    if (leave == framesRead_)
        return;
    framesRead_ = leave;
    for (DBusWatch* watch : readWatches_)
        reflect(watch);
    if (!leave) // what came since the last frame
        drain();
}

void PointerService::answerHeldCall() {
    if (!heldAnswer_)
        return;
    // Written at once; should the socket be full, the rest goes when it can be written.
    dbus_connection_send(bus_, heldAnswer_, nullptr);
    dbus_message_unref(heldAnswer_);
    heldAnswer_ = nullptr;
}

} // namespace mewlark::qt
