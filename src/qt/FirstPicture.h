#pragma once

#include <QObject>
#include <functional>
#include <vector>

namespace mewlark::qt {

// Holds back what can wait until the pet is on the screen. Mapping a window over the whole
// screen makes a compositor repaint all of it, and the tray icon waits for answers from the
// session bus and the tray: done first, either holds up the pet's first picture by tens of
// milliseconds.
class FirstPicture : public QObject {
  public:
    // The window whose first picture ends the wait; the first one watched counts.
    void watch(QObject& window);
    // Runs action once that window has painted: at once if it has already, from the event loop
    // if by then no window is watched (the pet's window is made before the loop runs).
    void then(std::function<void()> action);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

  private:
    void shown();
    QObject* watched_ = nullptr;
    bool shown_ = false;
    std::vector<std::function<void()>> waiting_;
};

} // namespace mewlark::qt
