#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <functional>

namespace mewlark::qt {

// Hands each emission of one D-Bus signal to a function, as QtDBus delivers signals to slots only.
class DBusSignal : public QObject {
    Q_OBJECT

  public:
    using Received = std::function<void(const QDBusMessage&)>;
    DBusSignal(QDBusConnection bus, const QString& service, const QString& path,
               const QString& interface, const QString& name, Received received);

  public Q_SLOTS:
    void deliver(const QDBusMessage& message);

  private:
    Received received_;
};

} // namespace mewlark::qt
