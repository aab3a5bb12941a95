/*
 * Launches the app with a test pet and checks its window against what is drawn: everything must
 * lie inside the window, and the window must move with the feet and rise with a leap. The tests
 * put the pet into a look or activity, call follow() to fit the window to it, and then read the
 * window's frame or draw its content into a recording canvas. For the drawing tests, painted()
 * turns each recorded operation into the rectangle it covers, with text widths estimated by ems().
 * Later frames are stepped with tick().
 */
#include "CaseName.h"
#include "CatRigAccess.h"
#include "LaunchedPet.h"
#include "RecordingCanvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

// Alfie's poses are 200 x 150 but for a long, flat pounce; the pointer rests at (500, 300).
class PetWindowRig : public testing::Test, public ControllerRig {
  protected:
    // Pounce is written at 320 x 90, wider and flatter than the other poses, so a window fitted to
    // the usual pose would not hold it.
    void launch(double size = Settings::defaultSize) {
        const PetLaunch pet{.pointer = Point{500, 300}, .size = size};
        prepare(pet);
        writePack(fakes.builtIn / pet.folder, pet.petJson, {Pose::pounce}, 320, 90);
        ASSERT_EQ(delegate.applicationDidFinishLaunching(), AppDelegate::Launch::running);
    }
};

// How wide a text's glyphs are: letters and digits of a fixed-width face 0.6 em, symbols and
// colour emoji up to 1.3 em.
double ems(const std::string& text) {
    double width = 0;
    for (const char c : text) {
        // Made unsigned first, since a plain char may be signed and bytes from 0x80 up would then
        // be negative and count as ASCII. UTF-8 continuation bytes (10xxxxxx) add nothing, so a
        // symbol counts once however many bytes it takes: "🧦!" is 1.3 + 0.6 = 1.9 em.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            width += 0.6;
        else if ((byte & 0xC0) != 0x80)
            width += 1.3;
    }
    return width;
}

// The area an operation covers, in the window's coordinates. Text is taken to reach a quarter em
// below its origin and one em above: "+1" at size 20 is 24 wide and 25 high, starting 5 below the
// origin. For the rest, all four corners go through the transform and the box around them is
// taken, because under a tilt any of them can be the outermost.
Rect painted(const RecordingCanvas::Op& op) {
    if (op.kind == RecordingCanvas::Kind::text) {
        const double em = op.font.size;
        const Point o = op.rect.origin;
        return {{o.x, o.y - 0.25 * em}, {ems(op.text) * em, 1.25 * em}};
    }
    const Rect r = op.rect;
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (Point corner : {r.origin, Point{r.maxX(), r.minY()}, Point{r.minX(), r.maxY()},
                         Point{r.maxX(), r.maxY()}}) {
        const Point p = op.transform.apply(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

struct ReachCase {
    const char* name;
    double size;
    std::function<void(Cat&)> start;
    int frames; // stepped after the start; none: the start is drawn as it is
};

class PetWindowHolds : public PetWindowRig, public testing::WithParamInterface<ReachCase> {
  protected:
    // Draws the content at the window's present size and checks that no recorded operation crosses
    // an edge, with (0, 0) as the lower left corner.
    void expectAllDrawnInside(int frame) {
        const Size bounds = window().frame().size;
        RecordingCanvas canvas;
        window().content.draw(canvas, bounds);
        // Without an image the pet itself was not drawn, and a check of the remaining operations
        // would prove little.
        ASSERT_FALSE(canvas.of(RecordingCanvas::Kind::image).empty());
        for (const auto& op : canvas.ops) {
            const Rect r = painted(op);
            EXPECT_TRUE(r.minX() >= 0 && r.minY() >= 0 && r.maxX() <= bounds.width &&
                        r.maxY() <= bounds.height)
                << "frame " << frame << ": " << (op.text.empty() ? "body" : op.text) << " at "
                << testing::PrintToString(r) << " in " << testing::PrintToString(bounds);
        }
    }
};

TEST_P(PetWindowHolds, EverythingDrawn) {
    launch(GetParam().size);
    GetParam().start(cat());
    // The start changed the look without stepping a frame, so the window has to be fitted by hand
    // before the first drawing is checked.
    delegate.petWindow().follow();
    expectAllDrawnInside(0);
    // Stops after the first frame that fails, so one overflow is not reported again for every
    // later frame.
    for (int frame = 1; frame <= GetParam().frames && !HasFailure(); ++frame) {
        tick();
        expectAllDrawnInside(frame);
    }
}

// A look that no frame of the pet makes on cue, drawn before the next.
void lookUp(Cat& cat, Pose pose, double tilt, double squash, double facing) {
    // A reference to the pet's own look, so the changes reach the next drawing. Lift and paw jab
    // are left alone here; the cases that need them set them afterwards.
    CatLook& look = CatRigAccess::look(cat);
    look.pose = pose;
    look.tilt = tilt;
    look.squash = squash;
    look.facing = facing;
}

INSTANTIATE_TEST_SUITE_P(
    PetWindow, PetWindowHolds,
    testing::Values(
        ReachCase{.name = "atRest", .size = 0.6, .start = [](Cat&) {}, .frames = 0},
        ReachCase{.name = "stretchedAndTiltedFacingLeft",
                  .size = 0.6,
                  .start = [](Cat& c) { lookUp(c, Pose::watch, 18, 1.25, -1); },
                  .frames = 0},
        ReachCase{.name = "squashedAndTiltedBack",
                  .size = 0.6,
                  .start = [](Cat& c) { lookUp(c, Pose::pounce, -18, 0.75, 1); },
                  .frames = 0},
        ReachCase{.name = "highInALeap",
                  .size = 0.6,
                  .start =
                      [](Cat& c) {
                          lookUp(c, Pose::pounce, 9, 1.12, -1);
                          CatRigAccess::look(c).lift = 180;
                      },
                  .frames = 0},
        ReachCase{.name = "jabbingAPaw",
                  .size = 0.6,
                  .start =
                      [](Cat& c) {
                          lookUp(c, Pose::boop, 0, 1, -1);
                          // The jab scaled by this case's size of 0.6, so 9.6.
                          CatRigAccess::look(c).pawJab = 16 * 0.6;
                      },
                  .frames = 0},
        ReachCase{.name = "hatOnAndTilted",
                  .size = 0.6,
                  .start =
                      [](Cat& c) {
                          lookUp(c, Pose::watch, 14, 1.06, 1);
                          c.wearHat(true);
                      },
                  .frames = 0},
        ReachCase{.name = "largestAndTilted",
                  .size = 5,
                  .start = [](Cat& c) { lookUp(c, Pose::run, 18, 1.2, 1); },
                  .frames = 0},
        ReachCase{.name = "smallestWithABubble",
                  .size = 0.1,
                  .start =
                      [](Cat& c) {
                          lookUp(c, Pose::watch, -18, 0.8, -1);
                          c.bubble("best Christmas ever!");
                      },
                  .frames = 60},
        ReachCase{.name = "aBubbleDuringALeap",
                  .size = 0.6,
                  .start =
                      [](Cat& c) {
                          lookUp(c, Pose::pounce, 9, 1, 1);
                          CatRigAccess::look(c).lift = 120;
                          c.bubble("+2");
                      },
                  .frames = 0},
        ReachCase{.name = "pettedWithHeartsAndWords",
                  .size = 0.6,
                  .start =
                      [](Cat& c) {
                          // Petting, words and hearts start together, so the frames that follow
                          // have to hold them all at once.
                          c.pet();
                          c.bubble("+1");
                          c.spawnHearts(6);
                      },
                  .frames = 180},
        ReachCase{
            .name = "speechStackedHigh",
            .size = 1,
            .start =
                [](Cat& c) {
                    // Six bubbles before the first drawing, to make the window reach far up; the
                    // 150 frames then follow them.
                    for (const char* words : {"nom!", "+1", "🧦!", "good game!", "…", "+12 pts!"})
                        c.bubble(words);
                },
            .frames = 150},
        ReachCase{.name = "asleepWithLetters",
                  .size = 0.6,
                  .start = [](Cat& c) { c.enter(CatState::sleeping, 0); },
                  .frames = 300},
        ReachCase{.name = "chasingItsTail",
                  .size = 0.6,
                  .start = [](Cat& c) { c.perform(Activity::tailChase); },
                  .frames = 240},
        ReachCase{.name = "barking",
                  .size = 0.6,
                  .start = [](Cat& c) { c.perform(Activity::bark); },
                  .frames = 240}),
    caseName);

// The window's bottom, as far above the feet as it is raised with the body (40 below when not).
double rise(const Rect& frame, const Cat& cat) {
    // With the feet at 300.4 and the bottom at 360 this is 360 + 40 - 300 = 100.
    return frame.minY() + PetWindow::basePad - std::round(cat.pos().y);
}

struct RiseCase {
    const char* name;
    Vector moved; // between the two frames
    double lift;  // in the second
    double rise;
};

class PetWindowRises : public PetWindowRig, public testing::WithParamInterface<RiseCase> {};

// A frame in the air after one with the feet at (500, 300.4) and a lift of 3.
TEST_P(PetWindowRises, WithTheBodyOnlyWhileThePetTravels) {
    launch();
    cat().setDown({500, 300.4});
    CatRigAccess::look(cat()).lift = 3;
    // Sets the position that the next follow() measures the pet's movement from.
    delegate.petWindow().follow();
    cat().setDown(cat().pos() + GetParam().moved);
    CatRigAccess::look(cat()).lift = GetParam().lift;
    delegate.petWindow().follow();
    EXPECT_EQ(rise(window().frame(), cat()), GetParam().rise);
}

// A move of 1 counts as travel and the window takes the new lift; a move of 0.3 does not, and it
// keeps the 3 of the frame before. Landing brings it down even without travel. Feet and lift are
// rounded separately: in leapingOn they give 300 and 100, while their sum of 400.8 would round to
// 401 and make the rise 101.
INSTANTIATE_TEST_SUITE_P(
    PetWindow, PetWindowRises,
    testing::Values(RiseCase{.name = "leapingOn", .moved = {20, 0}, .lift = 100.4, .rise = 100},
                    RiseCase{.name = "risingOn", .moved = {0, 1}, .lift = 7.6, .rise = 8},
                    RiseCase{.name = "hoppingOnTheSpot", .moved = {0.3, 0}, .lift = 7.6, .rise = 3},
                    RiseCase{.name = "landedOnTheSpot", .moved = {0, 0}, .lift = 0, .rise = 0}),
    caseName);

// The window's bottom is the feet less its pad, rounded once: near the bottom of the screen the
// half of a point rounds away from the screen's edge as it does everywhere else.
TEST_F(PetWindowRig, TheWindowsBottomIsRoundedOnceFromTheFeet) {
    launch();
    // The first pair tells the two orders apart: 39.5 - 40 is -0.5, which rounds away from zero to
    // -1, while rounding the feet first would give 40 - 40 = 0.
    for (const auto& [feet, bottom] : {std::pair{39.5, -1.0}, {40.5, 1.0}, {300.4, 260.0}}) {
        cat().setDown({500, feet});
        delegate.petWindow().follow();
        EXPECT_EQ(window().frame().minY(), bottom) << "feet at " << feet;
    }
}

TEST_F(PetWindowRig, TheWindowRisesWithALeapAndTakesTheMouseOverTheBody) {
    launch();
    cat().setDown({500, 300});
    CatRigAccess::look(cat()).pose = Pose::pounce;
    CatRigAccess::look(cat()).lift = 100.4;
    delegate.petWindow().follow();
    const Rect frame = window().frame();
    // The window rises by the rounded lift of 100, but the body is drawn at the exact 100.4. The
    // mouse region therefore begins at 400.4 - 360 = 40.4 inside the window.
    EXPECT_EQ(frame.minY(), 300 + 100 - 40);
    // The pounce is 320 x 90, at size 0.6 192 x 54; the press lands on 80 by 90 per cent of it,
    // which the window takes where it is in the window.
    const Rect pet = delegate.petWindow().petRect();
    ASSERT_EQ(window().mouseRegion.size(), 1u);
    const Rect region = window().mouseRegion[0];
    // 80 per cent of 192 is 153.6, centred on the feet at 500 and so starting 76.8 to their left;
    // 90 per cent of 54 is 48.6, measured up from the body's bottom.
    const Rect expected{{500 - 76.8 - frame.minX(), 400.4 - frame.minY()}, {153.6, 48.6}};
    EXPECT_NEAR(pet.minY(), 400.4, 1e-9);
    EXPECT_NEAR(region.minX(), expected.minX(), 1e-9);
    EXPECT_NEAR(region.minY(), expected.minY(), 1e-9);
    EXPECT_NEAR(region.size.width, expected.size.width, 1e-9);
    EXPECT_NEAR(region.size.height, expected.size.height, 1e-9);
}

} // namespace
} // namespace mewlark
