#pragma once

#include "pet/Cat.h"
#include "pet/CatPicture.h"
#include "platform/Windows.h"

#include <functional>
#include <vector>

namespace mewlark {

// Draws the pet into its window, its feet point basePad points above the window's bottom centre,
// and hands the three mouse events on to the shell, which reads the pointer itself.
class CatView : public WindowContent {
  public:
    const Cat* cat = nullptr;
    double basePad = 10;

    std::function<void()> onDown;
    std::function<void()> onDrag;
    std::function<void()> onUp;

    void draw(Canvas& canvas, Size bounds) override;
    void mouseDown(Point) override;
    void mouseDragged(Point) override;
    void mouseUp(Point) override;

    // True when the pet would now look different from what was last drawn in a view of this size.
    bool pictureChanged(Size bounds);
    // After pictureChanged: where the last drawing and the new one differ, in view coordinates,
    // the body and the texts apart.
    const std::vector<Rect>& changedRegions();

  private:
    void drawBody(Canvas& canvas, double middle) const;
    void drawParticles(Canvas& canvas, double middle) const;
    void drawParticle(Canvas& canvas, const Particle& particle, double middle) const;
    CatPicture drawn_;
    CatPicture next_;
    std::vector<Rect> changed_;
};

} // namespace mewlark
