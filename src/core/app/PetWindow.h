#pragma once

#include "pet/Cat.h"
#include "pet/CatView.h"
#include "platform/Settings.h"
#include "platform/Windows.h"
#include "props/PropsLayer.h"

#include <memory>

namespace mewlark {

// The pet's window: it follows the pet, is sized for the pet's pack and size, takes the mouse
// only over the pet, and is hidden with the props on the user's word.
class PetWindow {
  public:
    static constexpr double basePad = 40;

    PetWindow(WindowSystem& windows, Settings& settings, Cat& cat, PropsLayer& props);

    // The window's size for the current pack and size.
    void resize();
    // Puts the window's bottom centre, basePad below, on the pet's feet, in whole points, and
    // asks for a repaint of what changed.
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
    Settings& settings_;
    Cat& cat_;
    PropsLayer& props_;
    CatView view_;
    std::unique_ptr<Window> window_;
    bool hidden_ = false;
    bool pointerOnPet_ = false;
};

} // namespace mewlark
