#pragma once

#include "platform/Windows.h"

#include <string>

namespace mewlark {

// The laser chase's overlay: the pulsing dot under the pointer, the time-and-score pill and its
// catch flash. Reused for every game, so the pulse clock and a fading flash carry over.
class LaserView : public WindowContent {
  public:
    Point dot; // view coordinates
    double timeLeft = 0;
    int score = 0;
    double flash = 0; // 1 right after a catch, fading to 0
    double clock = 0; // drives the pulse; never reset
    Size size;        // the size of the screen the overlay covers

    void draw(Canvas& canvas, Size bounds) override;
    // Tells the window which parts differ from what it last drew: the dot's old and new places
    // when it moved or its pulse has gone on for a pulse frame, and the pill's band when its
    // text or its flash changed. Nothing else is ever repainted.
    void markChanged(Window& window) const;
    // The pulse is slow and small: this many pictures of it a second look as smooth as sixty
    // (its outer ring steps 1.3 points at most). The frames beside a resting pet come as often.
    static constexpr double pulseFrameRate = 20;

    static constexpr double glowRadius = 26;
    static constexpr double pulseAmplitude = 0.08;
    static constexpr double pillHeight = 44;
    static constexpr double pillBottomBelowTop = 90;
    static constexpr double flashGrow = 3;
    static constexpr double flashLineWidth = 4;

  private:
    int secondsShown() const;
    Rect dotBounds(Point at) const;
    Rect pillBand() const;
    void drawDot(Canvas& canvas) const;
    void drawPill(Canvas& canvas);

    // What the window shows now, to know what a change has to repaint.
    Point drawnDot;
    double drawnClock = 0;
    int drawnSeconds = -1;
    int drawnScore = -1;
    double drawnFlash = 0;
    std::string text_; // reused: drawing allocates nothing once it has grown
};

} // namespace mewlark
