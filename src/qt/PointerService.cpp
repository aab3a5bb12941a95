#include "PointerService.h"

#include <QVariant>
#include <utility>

namespace mewlark::qt {

PointerService::PointerService(QtDesktop& desktop)
    : desktop_(desktop), bus_(QDBusConnection::sessionBus()) {
    registered_ = bus_.isConnected() && bus_.registerVirtualObject(objectPath, this) &&
                  bus_.registerService(serviceName);
    desktop_.setOnReportTaken([this] { answerHeldCall(); });
}

PointerService::~PointerService() {
    desktop_.setOnReportTaken(nullptr);
    if (!registered_)
        return;
    bus_.unregisterService(serviceName);
    bus_.unregisterObject(objectPath);
}

void PointerService::answerHeldCall() {
    if (heldAnswer_)
        bus_.send(*std::exchange(heldAnswer_, std::nullopt));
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

bool PointerService::handleMessage(const QDBusMessage& message, const QDBusConnection&) {
    const QString signature = message.signature();
    const bool known = message.type() == QDBusMessage::MethodCallMessage &&
                       message.interface() == interfaceName && message.member() == "MovedTo" &&
                       (signature == "dd" || signature == "ii");
    if (!known)
        return false;
    // A desktop side that calls at every move has each call answered as the next comes: no more
    // than one answer is ever held.
    answerHeldCall();
    const QList<QVariant> arguments = message.arguments();
    desktop_.pointerReported({arguments[0].toDouble(), arguments[1].toDouble()});
    if (message.isReplyRequired())
        heldAnswer_ = message.createReply();
    return true;
}

} // namespace mewlark::qt
