/*
 * Keeps a callback told of another program's switch. The service watcher asks for the value when
 * the service appears and reports unknown when it goes; in between, signal_ brings the changes.
 * Replies and signals both pass through boolean, so a value of another type is reported as unknown
 * too.
 */
#include "DBusSwitch.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariantMap>

namespace mewlark::qt {

namespace {

const QString propertiesInterface = "org.freedesktop.DBus.Properties";

std::optional<bool> boolean(const QVariant& value) {
    // Properties.Get answers with the value wrapped in a variant, a getter method may answer with
    // a plain bool; both are taken.
    const QVariant inner =
        value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
    // toBool would also convert numbers and strings, so the type is checked first.
    if (inner.typeId() != QMetaType::Bool)
        return std::nullopt;
    return inner.toBool();
}

} // namespace

DBusSwitch::DBusSwitch(QDBusConnection bus, DBusSwitchPlace place, Changed changed)
    : bus_(std::move(bus)), place_(std::move(place)), changed_(std::move(changed)),
      service_(place_.service, bus_,
               QDBusServiceWatcher::WatchForRegistration |
                   QDBusServiceWatcher::WatchForUnregistration) {
    // Without a bus nothing is set up, and the callback is never called.
    if (!bus_.isConnected())
        return;
    QObject::connect(&service_, &QDBusServiceWatcher::serviceRegistered, [this] { ask(); });
    QObject::connect(&service_, &QDBusServiceWatcher::serviceUnregistered,
                     [this] { changed_(std::nullopt); });
    if (place_.getter.isEmpty())
        signal_ = std::make_unique<DBusSignal>(
            bus_, place_.service, place_.path, propertiesInterface, "PropertiesChanged",
            [this](const QDBusMessage& message) { propertiesChanged(message); });
    else
        signal_ =
            std::make_unique<DBusSignal>(bus_, place_.service, place_.path, place_.interface,
                                         place_.changedSignal, [this](const QDBusMessage& message) {
                                             if (!message.arguments().isEmpty())
                                                 changed_(boolean(message.arguments().front()));
                                         });
    // The watcher tells only of later registrations, so a service already running has to be asked
    // here. Asking after subscribing keeps a change in between from being missed.
    ask();
}

void DBusSwitch::ask() {
    QDBusMessage call;
    if (place_.getter.isEmpty()) {
        call =
            QDBusMessage::createMethodCall(place_.service, place_.path, propertiesInterface, "Get");
        call << place_.interface << place_.property;
    } else {
        call = QDBusMessage::createMethodCall(place_.service, place_.path, place_.interface,
                                              place_.getter);
    }
    // As a child of service_, an unanswered call is deleted along with this object, so its handler
    // cannot run on a destroyed switch.
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call), &service_);
    QObject::connect(
        pending, &QDBusPendingCallWatcher::finished, [this](QDBusPendingCallWatcher* answered) {
            const QDBusMessage reply = answered->reply();
            answered->deleteLater();
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                changed_(std::nullopt);
            else
                changed_(boolean(reply.arguments().front()));
        });
}

void DBusSwitch::propertiesChanged(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    // The signal covers every interface of the object; others are skipped.
    if (arguments.size() < 3 || arguments[0].toString() != place_.interface)
        return;
    const QVariantMap changed = qdbus_cast<QVariantMap>(arguments[1]);
    // A property can be listed as invalidated without its new value, and then has to be fetched.
    if (const auto found = changed.find(place_.property); found != changed.end())
        changed_(boolean(*found));
    else if (qdbus_cast<QStringList>(arguments[2]).contains(place_.property))
        ask();
}

} // namespace mewlark::qt
