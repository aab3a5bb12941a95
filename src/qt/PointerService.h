#pragma once

#include "QtDesktop.h"

#include <QDBusVirtualObject>
#include <QThread>
#include <memory>
#include <mutex>

namespace mewlark::qt {

// Mewlark's interface on the session bus, called by the desktop side (the KWin script, the GNOME
// Shell extension) at each pointer move. It takes positions and nothing else. The calls are
// answered on a thread of their own, which hands the main thread only the newest position, once
// for each burst, so that a quick mouse does not wake the app for every report.
class PointerService {
  public:
    static constexpr const char* serviceName = "io.github.mewlark.Mewlark";
    static constexpr const char* objectPath = "/io/github/mewlark/Mewlark/Pointer";
    static constexpr const char* interfaceName = "io.github.mewlark.Mewlark.Pointer";

    explicit PointerService(QtDesktop& desktop);
    ~PointerService();
    // False when the session bus is out of reach or the name is taken.
    bool registered() const { return registered_; }

  private:
    class Receiver;
    // The newest position reported, handed from the receiving thread to the main thread.
    struct Mailbox {
        std::mutex lock;
        Point newest;
        bool unread = false;
    };

    void deliver();

    QtDesktop& desktop_;
    Mailbox mailbox_;
    // Lives on the main thread: the receiver's calls to deliver() run there, and stop with it.
    QObject mainThread_;
    QThread thread_;
    std::unique_ptr<Receiver> receiver_;
    bool registered_ = false;
};

} // namespace mewlark::qt
