#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

namespace mewlark::qt {

// Tells once when the pointer next moves, from XInput2 raw motion on the root window, so that a
// resting pet need not ask the X server where the pointer is every frame. Input synthesised
// through XTEST makes no raw motion, so callers still poll now and then.
class X11PointerMotion : public QAbstractNativeEventFilter {
  public:
    ~X11PointerMotion() override;
    // False when the display has no XInput2 (or is not X11).
    bool watch();
    std::function<void()> onMotion;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

  private:
    void select(bool motion);
    bool setUp();
    bool ready_ = false;
    bool triedSetUp_ = false;
    bool watching_ = false;
    int opcode_ = 0;
};

} // namespace mewlark::qt
