#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

namespace mewlark::qt {

// Keeps windows that bypass the window manager above the managed windows: whenever one of those
// is mapped or restacked, it asks for ours to be raised again. Menus and other windows that
// bypass the window manager themselves are left alone, so an open menu stays over the pet.
class X11KeepAbove : public QAbstractNativeEventFilter {
  public:
    explicit X11KeepAbove(std::function<void()> raise);
    ~X11KeepAbove() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

  private:
    std::function<void()> raise_;
    std::uint32_t root_ = 0;
};

} // namespace mewlark::qt
