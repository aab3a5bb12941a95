#pragma once

#include "QtDesktop.h"

#include <QElapsedTimer>
#include <QTimer>
#include <vector>

struct DBusConnection;
struct DBusMessage;
struct DBusWatch;

namespace mewlark::qt {

// Mewlark's interface on the session bus, called by the desktop side (the KWin script, the GNOME
// Shell extension) as the pointer moves. It takes positions and nothing else. The desktop side
// keeps one call out at a time and sends its newest position when that call is answered; the
// answer waits until a frame has taken the position, so that however fast the mouse reports,
// calls come at most once a frame. The bus is served on the main thread with libdbus, read and
// answered by the frames themselves: a call costs no hop between threads. Each frame serves all
// the calls that have come and keeps the newest position, so a caller that floods the interface
// holds no one else's call back behind old positions.
class PointerService {
  public:
    static constexpr const char* serviceName = "io.github.mewlark.Mewlark";
    static constexpr const char* objectPath = "/io/github/mewlark/Mewlark/Pointer";
    static constexpr const char* interfaceName = "io.github.mewlark.Mewlark.Pointer";

    explicit PointerService(QtDesktop& desktop);
    ~PointerService();
    PointerService(const PointerService&) = delete;
    PointerService& operator=(const PointerService&) = delete;
    // False when the session bus is out of reach or the name is taken.
    bool registered() const { return registered_; }

    // From libdbus.
    void movedTo(Point desktop, DBusMessage* call);
    void dispatch();
    // Reads and serves what the socket holds.
    void drain();
    void watchAdded(DBusWatch* watch);
    void watchRemoved(DBusWatch* watch);
    void reflect(DBusWatch* watch);

  private:
    bool connectToBus();
    void closeBus();
    // A message over the size limit drops the connection: libdbus cannot skip one.
    void connectAgain();
    void takenByFrame();
    // While frames come at least every PointerMailbox::framesAtLeastEvery, they read the socket
    // and the event loop does not watch it.
    void leaveReadingToFrames(bool leave);
    void answerHeldCall();

    QtDesktop& desktop_;
    DBusConnection* bus_ = nullptr;
    DBusMessage* heldAnswer_ = nullptr;
    bool registered_ = false;
    std::vector<DBusWatch*> readWatches_;
    bool framesRead_ = false;
    QTimer framesGone_;
    QTimer lost_;
    QElapsedTimer sinceConnectedAgain_;
};

} // namespace mewlark::qt
