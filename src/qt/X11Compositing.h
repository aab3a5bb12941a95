#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

namespace mewlark::qt {

// Whether a compositing manager runs on our screen (it owns the _NET_WM_CM_S<screen>
// selection), followed as compositors start and stop. Outside X11 the windows are always
// composited.
class X11Compositing : public QAbstractNativeEventFilter {
  public:
    X11Compositing();
    ~X11Compositing() override;

    bool running() const { return running_; }
    // Called after every change.
    std::function<void(bool running)> onChange;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

  private:
    bool ownerPresent() const;
    bool running_ = true;
    bool watching_ = false;
    std::uint32_t selection_ = 0;
    std::uint8_t firstEvent_ = 0;
};

} // namespace mewlark::qt
