#pragma once

#include "QtDesktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <optional>

namespace mewlark::qt {

// Mewlark's interface on the session bus, called by the desktop side (the KWin script, the GNOME
// Shell extension) as the pointer moves. It takes positions and nothing else. The desktop side
// keeps one call out at a time and sends its newest position when that call is answered; the
// answer waits until a frame has taken the position, so that however fast the mouse reports,
// calls come at most once a frame.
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
    void answerHeldCall();

    QtDesktop& desktop_;
    QDBusConnection bus_;
    bool registered_ = false;
    std::optional<QDBusMessage> heldAnswer_;
};

} // namespace mewlark::qt
