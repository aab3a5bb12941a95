#pragma once

#include "QtDesktop.h"

#include <QDBusVirtualObject>

namespace mewlark::qt {

// Mewlark's interface on the session bus, called by the desktop side (the KWin script, the GNOME
// Shell extension) at each pointer move. It takes positions and nothing else.
class PointerService : public QDBusVirtualObject {
  public:
    static constexpr const char* serviceName = "io.github.mewlark.Mewlark";
    static constexpr const char* objectPath = "/io/github/mewlark/Mewlark/Pointer";
    static constexpr const char* interfaceName = "io.github.mewlark.Mewlark.Pointer";

    explicit PointerService(QtDesktop& desktop);
    ~PointerService() override;
    // False when the session bus is out of reach or the name is taken.
    bool registered() const { return registered_; }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

  private:
    QtDesktop& desktop_;
    bool registered_ = false;
};

} // namespace mewlark::qt
