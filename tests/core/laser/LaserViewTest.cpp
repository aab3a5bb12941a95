/*
 * Checks what the laser view draws and which parts of its window it asks to repaint. A recording
 * canvas keeps the drawing calls, and a fake window keeps the rectangles marked dirty. The repaint
 * tests draw once, change fields of the view, call markChanged and then look at the window. That
 * order matters, because changes are judged against what was last drawn.
 */
#include "laser/LaserView.h"

#include "CaseName.h"
#include "FakeWindows.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>
#include <numbers>

namespace mewlark {
namespace {

using test::FakeWindow;
using test::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

constexpr Size screen{1440, 900};

// The window is built with the view, so the view is declared before it. The defaults stand for a
// running game without a flash.
struct ViewRig {
    LaserView view;
    RecordingCanvas canvas;
    FakeWindow window{WindowLevel::overlay, view};

    ViewRig() {
        view.size = screen;
        view.dot = {300, 200};
        view.timeLeft = 44.2;
        view.score = 12;
    }
    void draw() {
        // A fresh canvas drops the calls of the previous frame, so index 0 always means the latest
        // drawing. It also drops any repaint area set on the canvas.
        canvas = {};
        view.draw(canvas, screen);
    }
    const RecordingCanvas::Op& pill() const { return *canvas.of(Kind::fillRoundedRect).at(0); }
    // A single dirty rectangle must contain the whole area. Two that cover it only together do not
    // count.
    bool dirtied(Rect drawn) const {
        for (const Rect& dirty : window.dirtyRects)
            if (dirty.minX() <= drawn.minX() && dirty.minY() <= drawn.minY() &&
                dirty.maxX() >= drawn.maxX() && dirty.maxY() >= drawn.maxY())
                return true;
        return false;
    }
};

TEST(LaserView, DotGlowsInThreeRingsAroundASteadyCore) {
    ViewRig v;
    // With the clock at 0 the sine is 0, so the rings have their plain radii. They are drawn from
    // the largest to the core, which ends up on top.
    v.view.clock = 0; // pulse 1
    v.draw();
    const auto ovals = v.canvas.of(Kind::fillOval);
    ASSERT_EQ(ovals.size(), 4u);
    const double radii[] = {26, 16, 9, 3.5};
    const double alphas[] = {0.10, 0.22, 0.55, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ovals[i]->rect,
                  (Rect{{300 - radii[i], 200 - radii[i]}, {2 * radii[i], 2 * radii[i]}}));
        EXPECT_EQ(ovals[i]->color.a, alphas[i]);
    }
}

TEST(LaserView, GlowPulsesButTheCoreDoesNot) {
    ViewRig v;
    // 12 * pi / 24 is pi / 2, where the sine peaks and the glow is 8 % wider. The core keeps its
    // radius of 3.5, a width of 7.
    v.view.clock = std::numbers::pi / 24; // sin(12 t) = 1
    v.draw();
    const auto ovals = v.canvas.of(Kind::fillOval);
    EXPECT_NEAR(ovals[0]->rect.size.width, 2 * 26 * 1.08, 1e-9);
    EXPECT_EQ(ovals[3]->rect.size.width, 7);
}

TEST(LaserView, PillShowsTheWholeSecondsLeftAndTheScoreCentredNinetyBelowTheTop) {
    ViewRig v;
    v.draw();
    const auto& text = *v.canvas.of(Kind::text).at(0);
    EXPECT_EQ(text.text, "🔴 Laser chase   45s   ·   12 pts");
    const double w = v.canvas.measureText(text.text, text.font).width;
    const double h = v.canvas.measureText(text.text, text.font).height;
    EXPECT_EQ(text.font, (Font{18, FontWeight::heavy, FontFace::system}));
    EXPECT_EQ(text.color, Color::grey(1));
    // The pill has 20 points of padding on either side of the text and its lower edge at 900 - 90
    // = 810. Being 44 high, it has its middle at 832, where the text is centred. The 44.2 s left
    // are rounded up to 45.
    EXPECT_EQ(v.pill().rect, (Rect{{720 - w / 2 - 20, 810}, {w + 40, 44}}));
    EXPECT_EQ(text.rect.origin, (Point{720 - w / 2, 832 - h / 2}));
    EXPECT_TRUE(v.canvas.of(Kind::strokeRoundedRect).empty());
}

TEST(LaserView, CatchFlashRingsThePillAtItsStrength) {
    ViewRig v;
    v.view.flash = 0.5;
    v.draw();
    const auto& ring = *v.canvas.of(Kind::strokeRoundedRect).at(0);
    const Rect pill = v.pill().rect;
    EXPECT_EQ(ring.rect, (Rect{{pill.minX() - 3, pill.minY() - 3},
                               {pill.size.width + 6, pill.size.height + 6}}));
    EXPECT_EQ(ring.color, (Color{1.0, 0.42, 0.6, 0.5}));
}

TEST(LaserView, AChangeRepaintsTheDotsOldAndNewPlaces) {
    ViewRig v;
    v.draw();
    const Rect oldGlow = v.canvas.of(Kind::fillOval).at(0)->rect;
    v.view.dot = {340, 210};
    v.view.clock = std::numbers::pi / 24; // the widest pulse
    v.view.markChanged(v.window);
    v.draw();
    EXPECT_TRUE(v.dirtied(oldGlow));
    EXPECT_TRUE(v.dirtied(v.canvas.of(Kind::fillOval).at(0)->rect));
    EXPECT_EQ(v.window.dirtyRects.size(), 2u) << "the pill has not changed";
    EXPECT_EQ(v.window.redraws, 0);
}

TEST(LaserView, APillOutsideTheRepaintIsNotLaidOutAgain) {
    ViewRig v;
    v.canvas.repaint = Rect{{270, 170}, {60, 60}}; // only around the dot
    // Calls the view directly, since the rig's draw() would replace the canvas and lose the
    // repaint area.
    v.view.draw(v.canvas, screen);
    EXPECT_TRUE(v.canvas.of(Kind::text).empty());
    EXPECT_EQ(v.canvas.of(Kind::fillOval).size(), 4u);
    // What the window still shows is the old pill, so a change must repaint it.
    v.view.score = 13;
    v.view.markChanged(v.window);
    ASSERT_EQ(v.window.dirtyRects.size(), 1u) << "the dot neither moved nor pulsed";
    EXPECT_GT(v.window.dirtyRects[0].size.width, 1000) << "the pill's band";
}

TEST(LaserView, AStillDotIsRepaintedTwentyTimesASecondForItsPulse) {
    ViewRig v;
    v.draw();
    // Both times are short of a twentieth of a second after the drawing at 0, and the dot has not
    // moved, so nothing is marked.
    for (const double clock : {0.02, 0.035}) {
        v.view.clock = clock;
        v.view.markChanged(v.window);
        EXPECT_TRUE(v.window.dirtyRects.empty()) << "at " << clock;
    }
    v.view.clock = 0.05;
    v.view.markChanged(v.window);
    EXPECT_EQ(v.window.dirtyRects.size(), 2u);
    // Emptying the list lets the last check see only new marks. The drawing at 0.05 starts the
    // wait anew, and 0.07 is just 0.02 s later.
    v.window.dirtyRects.clear();
    v.draw();
    v.view.clock = 0.07;
    v.view.markChanged(v.window);
    EXPECT_TRUE(v.window.dirtyRects.empty()) << "drawn at 0.05";
}

struct PillChange {
    const char* name;
    double timeLeft;
    int score;
    double flash;
};

class LaserPillRepaint : public testing::TestWithParam<PillChange> {};

// The new pill is drawn after markChanged, so the marks must already cover a size that was not on
// the canvas yet. The score 1017 makes the text longer, and the centred pill grows on both sides.
TEST_P(LaserPillRepaint, RepaintsThePillAndItsRingWhereverTheyNowReach) {
    ViewRig v;
    v.view.flash = 0.2;
    v.draw();
    const Rect oldPill = v.pill().rect;
    v.view.timeLeft = GetParam().timeLeft;
    v.view.score = GetParam().score;
    v.view.flash = GetParam().flash;
    v.view.markChanged(v.window);
    v.draw();
    EXPECT_TRUE(v.dirtied(oldPill));
    for (const auto* ring : v.canvas.of(Kind::strokeRoundedRect)) {
        // Two more points on each side leave room for the ring's stroke, which spreads beyond its
        // rectangle. With no flash there is no ring, and the loop has nothing to check.
        const Rect reach{{ring->rect.minX() - 2, ring->rect.minY() - 2},
                         {ring->rect.size.width + 4, ring->rect.size.height + 4}};
        EXPECT_TRUE(v.dirtied(reach));
    }
    EXPECT_TRUE(v.dirtied(v.pill().rect));
}

INSTANTIATE_TEST_SUITE_P(
    LaserView, LaserPillRepaint,
    testing::Values(PillChange{.name = "nextSecond", .timeLeft = 43.9, .score = 12, .flash = 0.2},
                    PillChange{.name = "widerScore", .timeLeft = 44.2, .score = 1017, .flash = 0.2},
                    PillChange{.name = "fadingFlash", .timeLeft = 44.2, .score = 12, .flash = 0.1},
                    PillChange{.name = "flashGone", .timeLeft = 44.2, .score = 12, .flash = 0}),
    test::caseName);

} // namespace
} // namespace mewlark
