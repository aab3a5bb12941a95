#pragma once

#include "QtDesktop.h"

#include <QObject>
#include <memory>

namespace mewlark::qt {

// Mewlark's interface on the session bus, called by the desktop side (the KWin script, the GNOME
// Shell extension) as the pointer moves. It takes positions and nothing else. The desktop side
// keeps one call out at a time and sends its newest position when that call is answered; the
// answer waits until a frame has taken the position, so that however fast the mouse reports,
// calls come at most once a frame. Calls are taken on the D-Bus connection's own thread and
// left in the desktop's pointer mailbox: they wake the frames only when these are not reading
// the pointer anyway.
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

  private:
    class Receiver;

    QObject frames_; // on the main thread, where the frames are woken
    std::unique_ptr<Receiver> receiver_;
    bool registered_ = false;
};

} // namespace mewlark::qt
