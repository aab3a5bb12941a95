#include "laser/LaserView.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {

constexpr Color laserRed{1.0, 0.1, 0.15};
constexpr Color coreColour{1.0, 0.85, 0.85};
constexpr Color pillColour{0.17, 0.13, 0.09, 0.88};
constexpr Color flashColour{1.0, 0.42, 0.6};
constexpr double coreRadius = 3.5;
constexpr double pillPadding = 20;
const Font pillFont{18, FontWeight::heavy, FontFace::system};

Rect circle(Point centre, double radius) {
    return {{centre.x - radius, centre.y - radius}, {2 * radius, 2 * radius}};
}

} // namespace

void LaserView::draw(Canvas& canvas, Size bounds) {
    size = bounds;
    if (canvas.showsAny(dotBounds(dot))) {
        drawnDot = dot;
        drawnClock = clock;
    }
    drawDot(canvas);
    drawPill(canvas);
}

void LaserView::drawDot(Canvas& canvas) const {
    const double pulse = 1 + pulseAmplitude * std::sin(12 * clock);
    canvas.fillOval(circle(dot, glowRadius * pulse), laserRed.withAlpha(0.10));
    canvas.fillOval(circle(dot, 16 * pulse), laserRed.withAlpha(0.22));
    canvas.fillOval(circle(dot, 9 * pulse), laserRed.withAlpha(0.55));
    canvas.fillOval(circle(dot, coreRadius), coreColour);
}

void LaserView::drawPill(Canvas& canvas) {
    // Laying out the text, with its colour emoji, costs far more than the rest of a frame.
    if (!canvas.showsAny(pillBand()))
        return;
    drawnSeconds = secondsShown();
    drawnScore = score;
    drawnFlash = flash;
    text_ = "🔴 Laser chase   ";
    text_ += std::to_string(drawnSeconds);
    text_ += "s   ·   ";
    text_ += std::to_string(score);
    text_ += " pts";
    const Size measured = canvas.measureText(text_, pillFont);
    const Rect pill{
        {size.width / 2 - measured.width / 2 - pillPadding, size.height - pillBottomBelowTop},
        {measured.width + 2 * pillPadding, pillHeight}};
    canvas.fillRoundedRect(pill, pillHeight / 2, pillColour);
    if (flash > 0) {
        const Rect ring{{pill.minX() - flashGrow, pill.minY() - flashGrow},
                        {pill.size.width + 2 * flashGrow, pill.size.height + 2 * flashGrow}};
        canvas.strokeRoundedRect(ring, pillHeight / 2 + flashGrow, flashLineWidth,
                                 flashColour.withAlpha(flash));
    }
    canvas.drawText(text_, {pill.midX() - measured.width / 2, pill.midY() - measured.height / 2},
                    pillFont, Color::grey(1));
}

void LaserView::markChanged(Window& window) const {
    // The frame timer keeps to its schedule, so a frame after one that came late comes a little
    // early: it still shows the next picture of the pulse.
    constexpr double slack = 0.25 / pulseFrameRate;
    const double sinceDrawn = clock - drawnClock;
    if (dot != drawnDot || sinceDrawn >= 1 / pulseFrameRate - slack || sinceDrawn < 0) {
        window.setNeedsDisplay(dotBounds(drawnDot));
        window.setNeedsDisplay(dotBounds(dot));
    }
    if (secondsShown() != drawnSeconds || score != drawnScore || flash != drawnFlash)
        window.setNeedsDisplay(pillBand());
}

int LaserView::secondsShown() const {
    return int(std::ceil(std::max(timeLeft, 0.0)));
}

Rect LaserView::dotBounds(Point at) const {
    // One point more than the widest pulse, for the edge's smoothing.
    return circle(at, glowRadius * (1 + pulseAmplitude) + 1);
}

Rect LaserView::pillBand() const {
    // The text's width is only known while drawing, and a wider number widens the pill, so the
    // whole band at the pill's height is repainted, including the flash ring around it.
    const double margin = flashGrow + flashLineWidth / 2;
    return {{0, size.height - pillBottomBelowTop - margin}, {size.width, pillHeight + 2 * margin}};
}

} // namespace mewlark
