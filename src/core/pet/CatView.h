#pragma once

#include "pet/Cat.h"
#include "platform/Windows.h"

#include <functional>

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

  private:
    void drawBody(Canvas& canvas, double middle) const;
    void drawParticles(Canvas& canvas, double middle) const;
};

} // namespace mewlark
