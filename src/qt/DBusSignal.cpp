/*
 * Ties one D-Bus signal to this object's slot, which passes each message to the stored function;
 * destroying the object ends the connection.
 */
#include "DBusSignal.h"

namespace mewlark::qt {

DBusSignal::DBusSignal(QDBusConnection bus, const QString& service, const QString& path,
                       const QString& interface, const QString& name, Received received)
    : received_(std::move(received)) {
    bus.connect(service, path, interface, name, this, SLOT(deliver(QDBusMessage)));
}

void DBusSignal::deliver(const QDBusMessage& message) {
    received_(message);
}

} // namespace mewlark::qt
