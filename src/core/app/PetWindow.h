#pragma once

#include "app/PetWindowSize.h"
#include "pet/Cat.h"
#include "pet/CatView.h"
#include "platform/Settings.h"
#include "platform/Windows.h"
#include "props/PropsLayer.h"

#include <memory>

namespace mewlark {

// The pet's window: it follows the pet, holds what is drawn of it and little more, takes the mouse
// only over the pet, and is hidden with the props on the user's word.
class PetWindow {
  public:
    // The window's bottom centre is this far below the pet's feet unless more is drawn there.
    static constexpr int basePad = 40;

    PetWindow(WindowSystem& windows, Settings& settings, const Cat& cat, PropsLayer& props);

    // Sizes the window afresh, for a new pack or size.
    void resize();
    // Keeps the window's bottom centre under the pet's feet, in whole points, raised with the
    // body's lift while the pet travels; sizes it to hold what is drawn; asks for a repaint of
    // what changed.
    void follow();
    // Where a press picks up or pets the pet, in screen coordinates.
    Rect petRect() const;
    // Lets the window take the mouse exactly while the pointer is over the pet.
    void takeMouseOnlyOverPet(bool over);

    bool hidden() const { return hidden_; }
    // Takes the pet's and the props' windows off the screen, or brings them back.
    void setHidden(bool hidden);

    CatView& view() { return view_; }

  private:
    void place(bool afresh);
    Point feetInView() const;

    Settings& settings_;
    const Cat& cat_;
    PropsLayer& props_;
    CatView view_;
    PetWindowSize size_{basePad};
    Point feet_;      // where the window last put the feet, in whole points
    double rise_ = 0; // how far the window is raised with the body's lift
    std::unique_ptr<Window> window_;
    bool hidden_ = false;
    bool pointerOnPet_ = false;
};

} // namespace mewlark
