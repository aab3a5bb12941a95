#pragma once

#include "platform/Windows.h"
#include "props/Prop.h"

#include <string_view>

namespace mewlark {

class PropsLayer;

// Draws the props, the snow, the sparkles and the placing emoji with its hint, and turns clicks
// and the Escape key into calls on the layer that owns it.
class PropsView : public WindowContent {
  public:
    explicit PropsView(PropsLayer& owner) : owner_(&owner) {}

    static constexpr std::string_view hint = "Click to put the bowl down · Esc to cancel";

    void draw(Canvas& canvas, Size bounds) override;
    void mouseDown(Point at) override;
    void rightMouseDown(Point at) override;
    bool keyDown(int key) override;

    // From now on nothing is drawn and every event is ignored: the layer is going away.
    void detach() { owner_ = nullptr; }
    // The hint's width as last measured, so the layer knows what to repaint around it.
    double hintWidth() const { return hintWidth_; }

  private:
    void drawProp(Canvas& canvas, const Prop& prop, Point at, double u) const;
    void drawSnow(Canvas& canvas) const;
    void drawSparkles(Canvas& canvas) const;
    void drawPlacing(Canvas& canvas, double u);

    PropsLayer* owner_;
    double hintWidth_ = 0;
};

} // namespace mewlark
