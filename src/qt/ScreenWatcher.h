#pragma once

#include "platform/Desktop.h"

#include <QObject>
#include <QRect>

class QScreen;

namespace mewlark::qt {

// Tells the desktop's observers when a screen is added, removed or resized or another screen
// becomes the primary one, and how far that moved the core's coordinates (which start at the
// primary screen's bottom-left corner).
class ScreenWatcher : public QObject {
  public:
    explicit ScreenWatcher(Desktop& desktop);

  private:
    void watch(QScreen* screen);
    void changed();
    Desktop& desktop_;
    QRect primary_;
};

} // namespace mewlark::qt
