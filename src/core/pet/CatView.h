#pragma once

#include "packs/PetPack.h"
#include "pet/CatLook.h"
#include "pet/CatPicture.h"
#include "platform/Settings.h"
#include "platform/Windows.h"

#include <functional>
#include <vector>

namespace mewlark {

// Draws the pet into its window, and hands the three mouse events on to the shell, which reads the
// pointer itself.
class CatView : public WindowContent {
  public:
    // Draws this look of the pet in its pack's pictures at the settings' size, read anew at every
    // drawing; all three outlive the view's use of them.
    void show(const PetPackRef& pack, const Settings& settings, const CatLook& look);

    // Where the pet stands in the view: its lift and paw jab are drawn from there.
    Point feet;

    std::function<void()> onDown;
    std::function<void()> onDrag;
    std::function<void()> onUp;

    void draw(Canvas& canvas, Size bounds) override;
    void mouseDown(Point) override;
    void mouseDragged(Point) override;
    void mouseUp(Point) override;

    // True when the pet would now look different from what was last drawn.
    bool pictureChanged();
    // After pictureChanged: where the last drawing and the new one differ, in view coordinates,
    // the body and the texts apart.
    const std::vector<Rect>& changedRegions();
    // After pictureChanged: where the new picture's body paints, and its texts until they are gone.
    Rect reach() const;

  private:
    bool showing() const { return pack_ && *pack_ && look_; }
    void capture(CatPicture& picture) const;
    void drawBody(Canvas& canvas) const;
    void drawParticles(Canvas& canvas) const;
    void drawParticle(Canvas& canvas, const Particle& particle) const;
    const PetPackRef* pack_ = nullptr;
    const Settings* settings_ = nullptr;
    const CatLook* look_ = nullptr;
    CatPicture drawn_;
    CatPicture next_;
    std::vector<Rect> changed_;
};

} // namespace mewlark
