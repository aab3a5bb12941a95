/*
 * Paints the props window from the state its owner holds and passes input back to it. draw goes
 * from back to front: props, snow, sparkles, then the emoji and hint being placed. Props are moved
 * from desktop to view coordinates by subtracting the window's origin, and most measures are
 * multiples of the drawing unit u. Animation comes from each item's age alone, so the view keeps
 * no state of its own but the owner pointer, which is null after detach, and the hint's width.
 */
#include "props/PropsView.h"

#include "props/PropLooks.h"
#include "props/PropsLayer.h"
#include "props/SeededRandom.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace mewlark {

namespace {

constexpr double pi = std::numbers::pi;
constexpr std::string_view crumbs = "·:·";

// Centred on the point, which lies 18 % of the text's height above the bottom of its box.
void drawEmoji(Canvas& canvas, std::string_view text, double size, Point at, double rotation,
               double opacity) {
    const Font font{size, FontWeight::regular, FontFace::system};
    const Size measured = canvas.measureText(text, font);
    canvas.save();
    // Moving the origin to the point before turning makes the text pivot about that point; the
    // other way round, the shift itself would be turned.
    canvas.translate(at.x, at.y);
    canvas.rotate(rotation);
    canvas.setOpacity(opacity);
    // The offset is that of the text's lower left corner: a text 40 wide and 50 high starts at
    // (-20, -9), which leaves the point 9 above its bottom edge.
    canvas.drawText(text, {-measured.width / 2, -0.18 * measured.height}, font, Color{0, 0, 0, 1});
    canvas.restore();
}

// Quick at first, then slowing to a stop: halfway through the duration, left is 0.5 and the result
// 0.75. Past the duration it stays at 1. The duration must not be zero.
double easeOut(double age, double duration) {
    const double left = 1 - std::min(age / duration, 1.0);
    return 1 - left * left;
}

void fillOvalAround(Canvas& canvas, Point centre, double width, double height, Color color) {
    canvas.fillOval({{centre.x - width / 2, centre.y - height / 2}, {width, height}}, color);
}

void drawPuddle(Canvas& canvas, Point at, double u, double age) {
    const double k = std::min(age / PropLooks::puddleSpread, 1.0);
    // Both axes grow with k, so the puddle keeps its shape while spreading: with u = 40 and k =
    // 0.5 it is 44 wide and 11 high.
    const double w = 2.2 * u * k, h = 0.55 * u * k;
    fillOvalAround(canvas, at, w, h, {0.55, 0.78, 0.98, 0.55});
    canvas.fillOval({{at.x - 0.25 * w, at.y}, {0.18 * w, 0.25 * h}}, {0.85, 0.94, 1, 0.8});
}

void drawHole(Canvas& canvas, Point at, double u) {
    const double m = at.x, o = at.y;
    canvas.fillOval({{m - 0.7 * u, o - 0.18 * u}, {1.4 * u, 0.42 * u}}, {0.36, 0.24, 0.14, 0.85});
    // The 5 is half a clod's width, so the clods are centred 0.9 u to the left and 0.75 u and 0.95
    // u to the right. Their size is fixed and does not follow u.
    for (double left : {m - 0.9 * u - 5, m + 0.75 * u - 5, m + 0.95 * u - 5})
        canvas.fillOval({{left, o - 3}, {10, 7}}, {0.5, 0.35, 0.2, 0.9});
}

void drawSoil(Canvas& canvas, Point at, double u, double age) {
    struct Clump {
        double radius, dx, dy;
    };
    // Radius and offsets are in units of u. With u = 40 the first clump ends up 25.6 wide and 12.8
    // high, centred 36 left of the point. Only the size grows with age; the centres stay put.
    static constexpr std::array<Clump, 5> clumps{{{0.32, -0.9, 0},
                                                  {0.4, -0.3, 0.1},
                                                  {0.3, 0.35, -0.05},
                                                  {0.2, 0.85, 0.08},
                                                  {0.14, 0.1, 0.25}}};
    const double k = std::min(age / PropLooks::soilSpread, 1.0);
    for (const Clump& c : clumps) {
        const double r = c.radius * u * k;
        fillOvalAround(canvas, {at.x + c.dx * u, at.y + c.dy * u}, 2 * r, r,
                       {0.33, 0.22, 0.12, 0.85});
    }
}

void drawPaperBits(Canvas& canvas, const Prop& prop, Point at, double u) {
    static constexpr std::array<Color, 3> festive{
        {{0.85, 0.15, 0.2, 1}, {0.1, 0.55, 0.3, 1}, {0.95, 0.8, 0.2, 1}}};
    static constexpr std::array<Color, 2> plain{{Color::grey(0.98), Color::grey(0.92)}};
    const bool isFestive = prop.kind.festive;
    const std::size_t paletteSize = isFestive ? festive.size() : plain.size();
    // Seeding from the prop's id gives the same scraps in every frame. The order of the draws
    // below is part of the picture: each scrap takes five numbers, so adding, removing or swapping
    // a call rearranges the scraps.
    SeededRandom random(prop.id.hash());
    for (int i = 0; i < 14; ++i) {
        const double dx = random.next(-1.4, 1.4), dy = random.next(-0.25, 0.35);
        const double w = random.next(0.12, 0.26) * u, h = random.next(0.08, 0.16) * u;
        const double angle = random.next(-0.8, 0.8);
        // Colours go round by index and use up no random number: with three festive colours, scrap
        // 3 has the colour of scrap 0 again.
        const std::size_t c = std::size_t(i) % paletteSize;
        canvas.save();
        // dx and dy place the scrap's corner; adding half its size moves the origin to its middle,
        // so it turns about its own centre.
        canvas.translate(at.x + dx * u + w / 2, at.y + dy * u + h / 2);
        canvas.rotate(angle);
        const Rect piece{{-w / 2, -h / 2}, {w, h}};
        canvas.fillRect(piece, isFestive ? festive[c] : plain[c]);
        canvas.strokeRect(piece, 0.5, Color::grey(0.55, 0.7));
        canvas.restore();
    }
    if (!isFestive)
        drawEmoji(canvas, "🧻", 0.75 * u, {at.x - 0.2 * u, at.y}, 1.4, 1);
}

void drawBauble(Canvas& canvas, Point at, double u, double age, double dir) {
    // Falls at an even speed from 1.2 u above the resting place, while the roll below starts from
    // the same age, so the bauble already moves sideways in the air.
    const double drop = std::max(0.0, 1 - age / PropLooks::baubleDrop);
    const double roll = easeOut(age, PropLooks::baubleRoll);
    const double cx = at.x + PropLooks::baubleRollDistance * dir * roll;
    const double y0 = at.y + 1.2 * u * drop;
    canvas.fillOval({{cx - 0.2 * u, y0}, {0.4 * u, 0.4 * u}}, {0.85, 0.12, 0.18, 1});
    canvas.fillOval({{cx - 0.09 * u, y0 + 0.22 * u}, {0.1 * u, 0.09 * u}}, Color::grey(1, 0.7));
    canvas.fillRect({{cx - 0.06 * u, y0 + 0.38 * u}, {0.12 * u, 0.07 * u}}, {0.85, 0.7, 0.2, 1});
}

void drawCrumbs(Canvas& canvas, Point at, double u, double offset) {
    drawEmoji(canvas, crumbs, 0.35 * u, {at.x + offset * u, at.y - 4}, 0, 1);
}

} // namespace

void PropsView::draw(Canvas& canvas, Size) {
    if (!owner_)
        return;
    const double u = PropLooks::unit(owner_->scale());
    const Point origin = owner_->frame().origin;
    for (const Prop& prop : owner_->props()) {
        const Point at{prop.pos.x - origin.x, prop.pos.y - origin.y};
        // PropsRepaint reports these same bounds, so they have to cover all that drawProp paints
        // for the prop, animation included; paint outside them could be skipped or left behind.
        if (canvas.showsAny(PropLooks::bounds(prop, at, u)))
            drawProp(canvas, prop, at, u);
    }
    if (owner_->snowFalling())
        drawSnow(canvas);
    drawSparkles(canvas);
    if (owner_->placing())
        drawPlacing(canvas, u);
}

void PropsView::drawProp(Canvas& canvas, const Prop& prop, Point at, double u) const {
    const double m = at.x, o = at.y, a = prop.age;
    // The opacity of props that fade in. Tipped, chewed and dropped ones pass 1 instead and are
    // fully visible from their first frame.
    const double t = std::min(a / PropLooks::fadeIn, 1.0);
    const double dir = prop.kind.direction();
    switch (prop.kind.type) {
    case PropType::bowl:
        return drawEmoji(canvas, prop.kind.foodEmoji, u, at, 0, t);
    case PropType::glass:
        return drawEmoji(canvas, "🥛", u, at, 0, t);
    case PropType::glassTipped:
        // The shift and the turn both carry dir, so the opposite direction gives the mirrored
        // pose. pi / 2.2 is about 82 degrees, not quite flat.
        return drawEmoji(canvas, "🥛", u, {m + 0.3 * u * dir, o}, -dir * pi / 2.2, 1);
    case PropType::puddle:
        return drawPuddle(canvas, at, u, a);
    case PropType::poop:
        return drawEmoji(canvas, "💩", 0.8 * u, at, 0, t);
    case PropType::slipper:
        return drawEmoji(canvas, "🥿", u, at, 0, t);
    case PropType::slipperChewed:
        drawEmoji(canvas, "🥿", u, at, 0.5, 1);
        return drawCrumbs(canvas, at, u, 0.4);
    case PropType::hole:
        return drawHole(canvas, at, u);
    case PropType::pen:
        return drawEmoji(canvas, "🖊️", 0.8 * u, at, -0.25, t);
    case PropType::penDropped: {
        // One eased value drives both the shift and the turn, so they stop together. Halfway
        // through the roll e is 0.75: three quarters of the distance, and a turn of pi / 2 + 1.875
        // radians.
        const double e = easeOut(a, PropLooks::penRoll);
        return drawEmoji(canvas, "🖊️", 0.8 * u,
                         {m + PropLooks::penRollDistance * dir * e, o - 2},
                         -dir * (pi / 2 + 2.5 * e), 1);
    }
    case PropType::plant:
        return drawEmoji(canvas, "🪴", 1.1 * u, at, 0, t);
    case PropType::plantTipped:
        return drawEmoji(canvas, "🪴", 1.1 * u, {m + 0.4 * u * dir, o - 2}, -dir * pi / 2.1, 1);
    case PropType::soil:
        return drawSoil(canvas, at, u, a);
    case PropType::roll:
        return drawEmoji(canvas, "🧻", 0.9 * u, at, 0, t);
    case PropType::paperBits:
        return drawPaperBits(canvas, prop, at, u);
    case PropType::sock:
        return drawEmoji(canvas, "🧦", 0.8 * u, at, 0.3, 1);
    case PropType::letter:
        return drawEmoji(canvas, "✉️", 0.85 * u, at, 0, t);
    case PropType::letterChewed:
        drawEmoji(canvas, "✉️", 0.85 * u, at, 0.6, 1);
        return drawCrumbs(canvas, at, u, 0.45);
    case PropType::tree:
        return drawEmoji(canvas, "🎄", 2.6 * u, at, 0, t);
    case PropType::present:
        return drawEmoji(canvas, "🎁", 0.9 * u, at, 0, t);
    case PropType::bauble:
        return drawBauble(canvas, at, u, a, dir);
    }
}

void PropsView::drawSnow(Canvas& canvas) const {
    const std::optional<Rect> keptOff = owner_->snowKeptOff();
    for (const Flake& flake : owner_->flakes()) {
        const Rect bounds = PropLooks::bounds(flake);
        // A flake that touches the kept-off area is left out whole, not clipped at its edge.
        if (!canvas.showsAny(bounds) || (keptOff && bounds.intersects(*keptOff)))
            continue;
        // A rim keeps the flake visible over white. Two fills: stroking the rim costs more than
        // the rest of the snow.
        const auto disc = [&](double radius) {
            return Rect{{flake.pos.x - radius, flake.pos.y - radius}, {2 * radius, 2 * radius}};
        };
        // The discs differ by 0.6 in radius, which leaves the rim: a flake of size 6 gets radii of
        // 3.3 and 2.7.
        canvas.fillOval(disc(flake.size / 2 + 0.3), {0.6, 0.7, 0.85, 0.6});
        canvas.fillOval(disc(flake.size / 2 - 0.3), Color::grey(1, 0.9));
    }
}

void PropsView::drawSparkles(Canvas& canvas) const {
    // Sparkles grow, rise and fade with age: at 0.4, half of their life, the emoji has size 36, is
    // 12 higher and has an opacity of 0.5.
    for (const Sparkle& sparkle : owner_->sparkles())
        if (canvas.showsAny(PropLooks::bounds(sparkle)))
            drawEmoji(canvas, "✨", 28 + 20 * sparkle.age,
                      {sparkle.pos.x, sparkle.pos.y + 30 * sparkle.age}, 0,
                      1 - sparkle.age / Sparkle::life);
}

void PropsView::drawPlacing(Canvas& canvas, double u) {
    const Point mouse = owner_->pointerInView();
    // The emoji is read without a check: draw comes here only while the owner reports that
    // something is being placed.
    drawEmoji(canvas, *owner_->placingEmoji(), u, mouse, 0, 0.85);
    const Font font{13, FontWeight::semibold, FontFace::system};
    hintWidth_ = canvas.measureText(hint, font).width;
    // With the pointer at (300, 100) and a hint 200 wide, the box starts at (188, 48) and is 224
    // by 26, so its top is 26 below the pointer. The corner radius of 13 is half the height, which
    // rounds the ends fully.
    const Rect back{{mouse.x - hintWidth_ / 2 - 12, mouse.y - 52}, {hintWidth_ + 24, 26}};
    canvas.fillRoundedRect(back, 13, {0.17, 0.13, 0.09, 0.85});
    canvas.drawText(hint, {back.minX() + 12, back.minY() + 5}, font, Color::grey(1));
}

void PropsView::mouseDown(Point at) {
    if (owner_)
        owner_->clicked(at);
}

void PropsView::rightMouseDown(Point) {
    if (owner_ && owner_->placing())
        owner_->cancelPlacing();
}

bool PropsView::keyDown(int key) {
    if (!owner_ || key != keyEscape)
        return false;
    // Escape is passed on and counts as handled even when nothing is being placed, unlike the
    // right click, which checks first.
    owner_->cancelPlacing();
    return true;
}

} // namespace mewlark
