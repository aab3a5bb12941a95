#pragma once

#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <unordered_map>

namespace mewlark::qt {

// Moves windows that bypass the window manager with a single request each, and keeps Qt from
// handling the configure events those moves bring back: Qt answers each one with four round
// trips to the X server (the window's position, then its frame margins), which cost a running
// pet more than drawing it. Qt's own record of such a window's position goes stale meanwhile, so
// the window keeps the true one and lets Qt place it whenever it is resized.
class X11Moves : public QAbstractNativeEventFilter {
  public:
    static X11Moves& instance();

    // False where a single request does not apply (not X11, not shown yet, or a scaled screen),
    // and the caller moves the window through Qt instead. The request goes out with the next
    // flush of Qt's connection.
    bool move(QWidget& window, QPoint topLeft);
    // Qt places the window itself from now on, until the next move.
    void forget(const QWidget& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

  private:
    X11Moves() = default;
    std::unordered_map<std::uint32_t, QPoint> movedTo_; // by X window
    bool installed_ = false;
};

} // namespace mewlark::qt
