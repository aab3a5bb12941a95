#pragma once

#include "DBusSignal.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <functional>
#include <memory>
#include <optional>

namespace mewlark::qt {

// Where a yes-or-no lives on the bus: a service's object and interface, and either a getter
// method with the signal that tells of each change, or a property (followed through
// PropertiesChanged).
struct DBusSwitchPlace {
    QString service;
    QString path;
    QString interface;
    QString getter; // empty for a property
    QString changedSignal;
    QString property;
};

// Follows a yes-or-no of another program on the bus, from when its service is there until it
// goes, and again when it comes back. Unknown while the service is not there, or has no such
// switch: never an error. Every question is asked without waiting for the answer.
class DBusSwitch {
  public:
    using Changed = std::function<void(std::optional<bool>)>;
    DBusSwitch(QDBusConnection bus, DBusSwitchPlace place, Changed changed);

  private:
    void ask();
    void propertiesChanged(const QDBusMessage& message);

    QDBusConnection bus_;
    DBusSwitchPlace place_;
    Changed changed_;
    QDBusServiceWatcher service_;
    std::unique_ptr<DBusSignal> signal_;
};

} // namespace mewlark::qt
