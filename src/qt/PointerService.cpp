#include "PointerService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariant>

namespace mewlark::qt {

class PointerService::Receiver : public QDBusVirtualObject {
  public:
    explicit Receiver(PointerService& service) : service_(service) {}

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
        using namespace Qt::Literals::StringLiterals;
        const QString signature = message.signature();
        const bool known = message.type() == QDBusMessage::MethodCallMessage &&
                           message.member() == "MovedTo"_L1 &&
                           message.interface() == QLatin1StringView(interfaceName) &&
                           (signature == "dd"_L1 || signature == "ii"_L1);
        if (!known)
            return false;
        const QList<QVariant> arguments = message.arguments();
        post({arguments[0].toDouble(), arguments[1].toDouble()});
        // KWin's scripts always wait for an answer; GNOME Shell's extension asks for none.
        if (message.isReplyRequired())
            connection.send(message.createReply());
        return true;
    }

  private:
    void post(Point position) {
        Mailbox& mailbox = service_.mailbox_;
        bool wake = false;
        {
            std::scoped_lock hold(mailbox.lock);
            mailbox.newest = position;
            wake = !std::exchange(mailbox.unread, true);
        }
        if (wake)
            QMetaObject::invokeMethod(
                &service_.mainThread_, [&service = service_] { service.deliver(); },
                Qt::QueuedConnection);
    }

    PointerService& service_;
};

PointerService::PointerService(QtDesktop& desktop) : desktop_(desktop) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    receiver_ = std::make_unique<Receiver>(*this);
    thread_.setObjectName("pointer service");
    thread_.start();
    receiver_->moveToThread(&thread_);
    registered_ =
        bus.registerVirtualObject(objectPath, receiver_.get()) && bus.registerService(serviceName);
}

PointerService::~PointerService() {
    if (!receiver_)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(serviceName);
    bus.unregisterObject(objectPath);
    thread_.quit();
    thread_.wait();
}

void PointerService::deliver() {
    Point newest;
    {
        std::scoped_lock hold(mailbox_.lock);
        newest = mailbox_.newest;
        mailbox_.unread = false;
    }
    desktop_.pointerReported(newest);
}

} // namespace mewlark::qt
