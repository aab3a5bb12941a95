#pragma once

#include "care/CareModel.h"
#include "director/LaserRound.h"
#include "pet/Cat.h"
#include "platform/Desktop.h"

namespace mewlark {

// The pointer and the pet: a click on it pets it, a drag of more than dragThreshold carries it,
// and a pounce or boop that catches the pointer pays a little (or scores in a laser round).
// Positions come from the desktop's pointer, never from the event: the view's own coordinates
// move with the window, which follows the pet.
class PointerGrab {
  public:
    static constexpr double dragThreshold = 4;

    PointerGrab(Desktop& desktop, Cat& cat, CareModel& care, LaserRound& laser);

    void down();
    void dragged();
    void up();
    // The left button is up although no release arrived (a menu or a grab took it).
    void lost();
    // Between a press on the pet and its release.
    bool pressed() const { return pressed_; }
    // The pet caught the pointer.
    void caught();
    // The coordinates moved under the pointer (the main screen changed).
    void shift(Vector moved) { downPoint_ += moved; }

  private:
    void dropCarried();
    void endPress();

    Desktop& desktop_;
    Cat& cat_;
    CareModel& care_;
    LaserRound& laser_;
    bool pressed_ = false;
    bool dragging_ = false;
    Point downPoint_;
};

} // namespace mewlark
