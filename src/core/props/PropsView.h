#pragma once

#include "platform/Windows.h"
#include "props/Prop.h"
#include "props/Sparkle.h"

#include <string_view>
#include <vector>

namespace mewlark {

class PropsLayer;

// Draws the props, the snow, the sparkles and the placing emoji with its hint, and turns clicks
// and the Escape key into calls on the layer that owns it.
class PropsView : public WindowContent {
  public:
    PropsLayer* owner = nullptr; // absent: nothing is drawn and every event is ignored
    Point mouse;                 // the pointer in view coordinates, written every frame
    std::vector<Sparkle> sparkles;

    static constexpr std::string_view hint = "Click to put the bowl down · Esc to cancel";

    void draw(Canvas& canvas, Size bounds) override;
    void mouseDown(Point at) override;
    void rightMouseDown(Point at) override;
    bool keyDown(int key) override;

    // The hint's width as last measured, so the layer knows what to repaint around it.
    double hintWidth() const { return hintWidth_; }

  private:
    void drawProp(Canvas& canvas, const Prop& prop, Point at, double u) const;
    void drawSnow(Canvas& canvas) const;
    void drawSparkles(Canvas& canvas) const;
    void drawPlacing(Canvas& canvas, double u);
    double hintWidth_ = 0;
};

} // namespace mewlark
