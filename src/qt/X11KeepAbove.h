#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <cstdint>

namespace mewlark::qt {

// Keeps a window that bypasses the window manager above the managed windows: whenever one of them
// is mapped or restacked, the window is raised again. Menus and other windows that bypass the
// window manager themselves are left alone, so an open menu stays over the pet.
class X11KeepAbove : public QAbstractNativeEventFilter {
  public:
    explicit X11KeepAbove(QWidget& window);
    ~X11KeepAbove() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

    // Moves a bypassing window with a single request; false where that does not apply (not X11,
    // not shown yet, or a scaled screen), and the caller moves it through Qt instead.
    static bool move(QWidget& window, QPoint topLeft);

  private:
    void raise();
    std::uint32_t window_ = 0;
    std::uint32_t root_ = 0;
};

} // namespace mewlark::qt
