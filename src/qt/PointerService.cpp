#include "PointerService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QThread>
#include <QVariant>

namespace mewlark::qt {

class PointerService::Receiver : public QDBusVirtualObject {
  public:
    Receiver(QtDesktop& desktop, QObject& frames) : desktop_(desktop), frames_(frames) {}

    QString introspect(const QString&) const override {
        // KWin scripts pass whole numbers as integers, GNOME Shell passes doubles: both are taken.
        return QString(R"(<interface name="%1">
  <method name="MovedTo"><arg name="x" type="d" direction="in"/><arg name="y" type="d" direction="in"/></method>
  <method name="MovedTo"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
</interface>
)")
            .arg(interfaceName);
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString signature = message.signature();
        const bool known = message.type() == QDBusMessage::MethodCallMessage &&
                           message.interface() == interfaceName && message.member() == "MovedTo" &&
                           (signature == "dd" || signature == "ii");
        if (!known)
            return false;
        const QList<QVariant> arguments = message.arguments();
        std::optional<PointerMailbox::Answer> answer;
        if (message.isReplyRequired())
            answer = PointerMailbox::Answer{connection, message.createReply()};
        if (desktop_.pointerMailbox().post({arguments[0].toDouble(), arguments[1].toDouble()},
                                           std::move(answer)))
            QMetaObject::invokeMethod(
                &frames_, [&desktop = desktop_] { desktop.pointerReported(); },
                Qt::QueuedConnection);
        return true;
    }

  private:
    QtDesktop& desktop_;
    QObject& frames_;
};

PointerService::PointerService(QtDesktop& desktop)
    : receiver_(std::make_unique<Receiver>(desktop, frames_)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The connection's own thread takes each call at once, without waking the main thread.
    receiver_->moveToThread(bus.interface()->thread());
    registered_ =
        bus.registerVirtualObject(objectPath, receiver_.get()) && bus.registerService(serviceName);
}

PointerService::~PointerService() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(serviceName);
    bus.unregisterObject(objectPath);
    // Once unregistered, no call reaches the receiver. It comes back to this thread to be deleted
    // with the service: the connection hears of its end across threads, and would wait for
    // itself if it ended on the connection's own thread.
    if (receiver_->thread() != QThread::currentThread())
        QMetaObject::invokeMethod(
            receiver_.get(),
            [this, here = QThread::currentThread()] { receiver_->moveToThread(here); },
            Qt::BlockingQueuedConnection);
}

} // namespace mewlark::qt
