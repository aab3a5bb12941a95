/*
 * Offers a virtual object on the session bus and passes each position sent to its MovedTo method
 * on to the desktop. The constructor registers it and the destructor takes it down; in between, Qt
 * delivers calls to handleMessage().
 */
#include "PointerService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariant>

namespace mewlark::qt {

PointerService::PointerService(QtDesktop& desktop) : desktop_(desktop) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object goes up before the name, so a caller that finds the name also finds the object.
    registered_ = bus.isConnected() && bus.registerVirtualObject(objectPath, this) &&
                  bus.registerService(serviceName);
}

PointerService::~PointerService() {
    if (!registered_)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(serviceName);
    bus.unregisterObject(objectPath);
}

QString PointerService::introspect(const QString&) const {
    // KWin scripts pass whole numbers as integers, GNOME Shell passes doubles: both are taken.
    return QString(R"(<interface name="%1">
  <method name="MovedTo"><arg name="x" type="d" direction="in"/><arg name="y" type="d" direction="in"/></method>
  <method name="MovedTo"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
</interface>
)")
        .arg(interfaceName);
}

bool PointerService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    const QString signature = message.signature();
    const bool known = message.type() == QDBusMessage::MethodCallMessage &&
                       message.interface() == interfaceName && message.member() == "MovedTo" &&
                       (signature == "dd" || signature == "ii");
    if (!known)
        return false;
    const QList<QVariant> arguments = message.arguments();
    desktop_.pointerReported({arguments[0].toDouble(), arguments[1].toDouble()});
    // Callers can mark a call as needing no reply.
    if (message.isReplyRequired())
        connection.send(message.createReply());
    return true;
}

} // namespace mewlark::qt
