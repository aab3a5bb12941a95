/*
 * Exercises the props layer on a fake desktop: hit rectangles, the store of props by id, fitting
 * the window to the screens, cleaning by click, when the window shows or takes the mouse, placing
 * mode and snow. Each test has a rig of its own, so no props or elapsed time carry over. Time and
 * the pointer's position reach the layer through rig.frame(), so a test sets the pointer first and
 * steps a frame before it looks at the window. Props lie in desktop coordinates, clicks and
 * sparkles in window coordinates; some tests move the window's origin to tell the two apart.
 */
#include "props/PropsLayer.h"
#include "CaseName.h"
#include "PropsRig.h"

#include <functional>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

// The tolerance absorbs the rounding in products such as 1.15 * 28, which an exact comparison of
// doubles could reject.
void expectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.origin.x, want.origin.x, 1e-9);
    EXPECT_NEAR(got.origin.y, want.origin.y, 1e-9);
    EXPECT_NEAR(got.size.width, want.size.width, 1e-9);
    EXPECT_NEAR(got.size.height, want.size.height, 1e-9);
}

struct HitCase {
    const char* name;
    PropKind kind;
    double scale;
    // In desktop coordinates, for a prop added at (500, 100).
    Rect want;
};

class HitRectangle : public testing::TestWithParam<HitCase> {};

// The rectangle is read right after the add, with no frame in between, so a pen or bauble is hit
// at its resting place from age 0 on.
TEST_P(HitRectangle, FollowsItsFamily) {
    PropsRig rig;
    rig.layer.setScale(GetParam().scale);
    rig.layer.add(GetParam().kind, {500, 100});
    expectRect(rig.layer.rect(rig.layer.props().at(0)), GetParam().want);
}

// The side is 1.15 times a unit of 40 * max(scale, 0.7): 46 at full size, 32.2 at the floor. A
// plain prop has a square centred on x and starting 4 points below its position: 500 - 23 = 477,
// 100 - 4 = 96. Wide messes measure 2.6 by 0.9 sides and start 0.4 sides lower: 500 - 59.8 =
// 440.2, 100 - 18.4 = 81.6. Pen and bauble are 0.7 sides high and shift by 45 and 70 points
// whatever the scale: 500 + 45 - 23 = 522, and at the floor 500 + 70 - 16.1 = 553.9.
INSTANTIATE_TEST_SUITE_P(Props, HitRectangle,
                         testing::Values(HitCase{.name = "plainAtFullSize",
                                                 .kind = PropKind::poop(),
                                                 .scale = 1.0,
                                                 .want = {{477, 96}, {46, 46}}},
                                         HitCase{.name = "plainFlooredAtSeventyPercent",
                                                 .kind = PropKind::bowl("kibble"),
                                                 .scale = 0.5,
                                                 .want = {{483.9, 96}, {32.2, 32.2}}},
                                         HitCase{.name = "widePuddle",
                                                 .kind = PropKind::puddle(),
                                                 .scale = 0.6,
                                                 .want = {{458.14, 87.12}, {83.72, 28.98}}},
                                         HitCase{.name = "wideSoil",
                                                 .kind = PropKind::soil(),
                                                 .scale = 1.0,
                                                 .want = {{440.2, 81.6}, {119.6, 41.4}}},
                                         HitCase{.name = "widePaper",
                                                 .kind = PropKind::paperBits(true),
                                                 .scale = 1.0,
                                                 .want = {{440.2, 81.6}, {119.6, 41.4}}},
                                         HitCase{.name = "penRolledRight",
                                                 .kind = PropKind::penDropped(true),
                                                 .scale = 1.0,
                                                 .want = {{522, 92}, {46, 32.2}}},
                                         HitCase{.name = "penRolledLeft",
                                                 .kind = PropKind::penDropped(false),
                                                 .scale = 1.0,
                                                 .want = {{432, 92}, {46, 32.2}}},
                                         HitCase{.name = "baubleShiftIsNotScaled",
                                                 .kind = PropKind::bauble(true),
                                                 .scale = 0.6,
                                                 .want = {{553.9, 94}, {32.2, 22.54}}},
                                         HitCase{.name = "baubleRolledLeft",
                                                 .kind = PropKind::bauble(false),
                                                 .scale = 1.0,
                                                 .want = {{407, 94}, {46, 32.2}}}),
                         caseName);

TEST(PropsLayer, DroppedPenIsHitWhereItRolledNotWhereItFell) {
    PropsRig rig;
    rig.layer.setScale(1.0);
    // rect() works from the prop it is given and the layer's scale, so this pen need not be added.
    const Prop pen{{}, PropKind::penDropped(true), {500, 100}, 0};
    // The rectangle spans x from 522 to 568 and y from 92 to 124.2, so the pen's own position at x
    // = 500 lies 22 points outside it.
    EXPECT_TRUE(rig.layer.rect(pen).contains({545, 96}));
    EXPECT_FALSE(rig.layer.rect(pen).contains({500, 100}));
}

TEST(PropsLayer, KeepsPropsByIdAndFindsTheFirstBowl) {
    PropsRig rig;
    const PropID glass = rig.layer.add(PropKind::glass(), {10, 20});
    const PropID bowl = rig.layer.add(PropKind::bowl("kibble"), {30, 40});
    rig.layer.add(PropKind::bowl("tuna"), {50, 60});
    EXPECT_NE(glass, bowl);
    // With two bowls present the one added first wins; the tuna bowl is found only after the
    // kibble bowl is removed.
    EXPECT_EQ(rig.layer.bowl()->id, bowl);
    EXPECT_EQ(rig.layer.prop(glass)->pos, (Point{10, 20}));

    rig.layer.remove(bowl);
    EXPECT_EQ(rig.layer.bowl()->kind, PropKind::bowl("tuna"));
    EXPECT_FALSE(rig.layer.prop(bowl));
    rig.layer.move(bowl, {1, 1}); // gone: nothing happens
    rig.layer.change(bowl, PropKind::sock());
    // The glass and the tuna bowl remain: neither move() nor change() brings a removed id back.
    EXPECT_EQ(rig.layer.props().size(), 2u);
}

// The age drives animations such as the fade-in, so a moved prop must keep it, while a changed one
// starts its new look from the beginning.
TEST(PropsLayer, ChangeRestartsTheAgeAndMoveDoesNot) {
    PropsRig rig;
    const PropID id = rig.layer.add(PropKind::glass(), {100, 100});
    rig.frame(0.5);
    rig.layer.move(id, {200, 100});
    EXPECT_DOUBLE_EQ(rig.layer.prop(id)->age, 0.5);
    rig.layer.change(id, PropKind::glassTipped(true));
    EXPECT_EQ(rig.layer.prop(id)->age, 0);
    EXPECT_EQ(rig.layer.prop(id)->kind, PropKind::glassTipped(true));
    // The side a glass fell to is part of the kind's equality, so the same kind with the other
    // side must compare unequal.
    EXPECT_FALSE(rig.layer.prop(id)->kind == PropKind::glassTipped(false));
}

TEST(PropsLayer, CountsOnlyMesses) {
    PropsRig rig;
    for (const PropKind& kind :
         {PropKind::bowl("kibble"), PropKind::glass(), PropKind::tree(), PropKind::present(),
          PropKind::poop(), PropKind::bauble(true), PropKind::paperBits(false)})
        rig.layer.add(kind, {100, 100});
    // Poop, bauble and shredded paper count; the bowl, glass, tree and present do not.
    EXPECT_EQ(rig.layer.messCount(), 3);
}

TEST(PropsLayer, WindowCoversEveryScreenAndRefitsWhenTheyChange) {
    PropsRig rig;
    EXPECT_EQ(rig.window().frameRect, (Rect{{0, 0}, {1440, 900}}));
    EXPECT_FALSE(rig.window().visible); // nothing to show yet
    EXPECT_TRUE(rig.window().ignoresMouse);

    rig.fakes.desktop.screenList.push_back({{{-1920, 100}, {1920, 1080}}, {}});
    const int fullRedraws = rig.window().redraws;
    rig.fakes.desktop.screensChanged();
    // The union runs from x = -1920 to 1440 and from y = 0 to 100 + 1080 = 1180, so the window
    // also spans areas that no screen covers.
    EXPECT_EQ(rig.window().frameRect, (Rect{{-1920, 0}, {3360, 1180}}));
    // A refit needs a full redraw, because a new origin shifts where each prop lies within the
    // window.
    EXPECT_GT(rig.window().redraws, fullRedraws);
}

TEST(PropsLayer, PropsKeepTheirPlaceOnTheDesktopWhenTheMainScreenChanges) {
    PropsRig rig;
    const PropID id = rig.layer.add(PropKind::tree(), {100, 50});
    // The screen on the right becomes the main one: the old main screen now lies at x < 0.
    rig.fakes.desktop.screenList = {{{{0, 0}, {1920, 1080}}, {}},
                                    {{{-1440, 180}, {1440, 900}}, {}}};
    // The argument is added to each position kept from before the change: 100 - 1440 = -1340 and
    // 50 + 180 = 230. Without it the tree would jump to another spot on the physical screens.
    rig.fakes.desktop.screensChanged({-1440, 180});
    EXPECT_EQ(rig.layer.prop(id)->pos, (Point{-1340, 230}));
    EXPECT_EQ(rig.window().frameRect, (Rect{{-1440, 0}, {3360, 1080}}));
}

TEST(PropsLayer, ClickCleansOnlyTheTopmostMessWithASparkleAndTheCallback) {
    PropsRig rig;
    // An origin of (-100, -50) makes window and desktop coordinates differ, so a missed conversion
    // shows up in the click or the sparkle.
    rig.fakes.desktop.screenList = {{{{-100, -50}, {1600, 1000}}, {}}};
    rig.fakes.desktop.screensChanged();
    const PropID under = rig.layer.add(PropKind::poop(), {500, 100});
    // Added later, the puddle lies on top. Both messes contain (500, 110): even at the smallest
    // size a puddle reaches almost 42 points to either side of its x.
    const PropID over = rig.layer.add(PropKind::puddle(), {505, 100});
    std::vector<Prop> cleaned;
    rig.layer.setCallbacks({.cleaned = [&](const Prop& p) { cleaned.push_back(p); }});

    rig.layer.clicked({600, 160}); // view coordinates of (500, 110)
    ASSERT_EQ(cleaned.size(), 1u);
    EXPECT_EQ(cleaned[0].id, over);
    EXPECT_TRUE(rig.layer.prop(under));
    ASSERT_EQ(rig.layer.sparkles().size(), 1u);
    // The sparkle keeps the window coordinates of the click, not the desktop point (500, 110).
    EXPECT_EQ(rig.layer.sparkles()[0].pos, (Point{600, 160}));

    rig.layer.clicked({100, 800}); // on nothing
    EXPECT_EQ(cleaned.size(), 1u);
}

TEST(PropsLayer, ClicksAndThePointerIgnoreWhatIsNotAMess) {
    PropsRig rig;
    for (const PropKind& kind :
         {PropKind::bowl("kibble"), PropKind::glass(), PropKind::tree(), PropKind::present()})
        rig.layer.add(kind, {500, 100});
    int cleanings = 0;
    rig.layer.setCallbacks({.cleaned = [&](const Prop&) { ++cleanings; }});
    // A mess standing at (500, 100) would be hit here, so only the kinds of these props keep the
    // window from taking the mouse.
    rig.fakes.desktop.pointerAt = {500, 110};
    rig.frame();
    EXPECT_TRUE(rig.window().ignoresMouse);
    rig.layer.clicked({500, 110});
    EXPECT_EQ(cleanings, 0);
    EXPECT_EQ(rig.layer.props().size(), 4u);
}

TEST(PropsLayer, WindowTakesClicksOnlyWhileThePointerIsOverAMess) {
    PropsRig rig;
    rig.layer.add(PropKind::sock(), {500, 100});
    rig.fakes.desktop.pointerAt = {500, 110};
    // Whether the window takes the mouse is decided during the frame, from the pointer passed to
    // it; moving the fake pointer alone changes nothing.
    rig.frame();
    EXPECT_FALSE(rig.window().ignoresMouse);
    rig.fakes.desktop.pointerAt = {700, 110};
    rig.frame();
    EXPECT_TRUE(rig.window().ignoresMouse);
}

// Under Wayland the pointer comes to an XWayland window only where it takes presses, and the
// compositor may keep to the window's input shape: the messes keep theirs, and only they.
TEST(PropsLayer, MessesTakePressesWhileTheWindowLetsTheRestThrough) {
    PropsRig rig;
    rig.layer.add(PropKind::sock(), {500, 100});
    rig.layer.add(PropKind::tree(), {700, 100});
    rig.layer.add(PropKind::poop(), {900, 100});
    // The pointer is away from the messes, which shows that the region lists them wherever the
    // pointer is, while ignoresMouse depends on it.
    rig.fakes.desktop.pointerAt = {700, 400};
    rig.frame();
    EXPECT_TRUE(rig.window().ignoresMouse);
    // The region is in window coordinates, so each hit rectangle is shifted by the window's origin
    // and keeps its size.
    const Vector toWindow = Point{} - rig.window().frame().origin;
    const auto inWindow = [&](const Prop& p) {
        return Rect{rig.layer.rect(p).origin + toWindow, rig.layer.rect(p).size};
    };
    // The entries follow the order of the props, with the tree at index 1 left out.
    const std::vector<Rect> expected{inWindow(rig.layer.props()[0]),
                                     inWindow(rig.layer.props()[2])};
    EXPECT_EQ(rig.window().mouseRegion, expected);
    rig.layer.remove(rig.layer.props()[0].id);
    rig.frame();
    // With the sock gone the tree has index 0 and the poop index 1; the region follows on the next
    // frame.
    EXPECT_EQ(rig.window().mouseRegion, std::vector<Rect>{inWindow(rig.layer.props()[1])});
}

TEST(PropsLayer, SparklesFadeAwayAfterEightTenthsOfASecond) {
    PropsRig rig;
    rig.layer.add(PropKind::poop(), {500, 100});
    rig.layer.clicked({500, 110});
    rig.frame(0.79);
    EXPECT_EQ(rig.layer.sparkles().size(), 1u);
    // 0.79 + 0.01 reaches the limit of 0.8 seconds: the sparkle goes on the frame that reaches it,
    // not on a later one.
    rig.frame(0.01);
    EXPECT_TRUE(rig.layer.sparkles().empty());
}

// What puts something on the desktop, and so shows the window for as long as it lasts.
struct ShownCase {
    const char* name;
    bool composited;
    std::function<void(PropsLayer&)> start;
    // Takes the whole rig rather than the layer, because a sparkle ends by letting time pass.
    std::function<void(PropsRig&)> end;
    bool shown; // what start shows
};

class ShownWhileShowing : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownWhileShowing, ShowsTheWindowOnlyWhileThereIsSomethingToSee) {
    const ShownCase& c = GetParam();
    PropsRig rig;
    rig.fakes.windows.compositorRunning = c.composited;
    // Steps a frame with nothing added, so that the empty layer has had its chance to show the
    // window and must not have taken it.
    rig.frame();
    EXPECT_FALSE(rig.window().visible);

    c.start(rig.layer);
    rig.frame();
    EXPECT_EQ(rig.window().visible, c.shown);
    EXPECT_EQ(rig.layer.showsAnything(), c.shown);
    // Hiding and unhiding act at once: no frame runs between the call and the check.
    rig.layer.setHidden(true); // with the pet
    EXPECT_FALSE(rig.window().visible);
    rig.layer.setHidden(false);
    EXPECT_EQ(rig.window().visible, c.shown);

    c.end(rig);
    rig.frame();
    EXPECT_FALSE(rig.window().visible);
    // Unhiding restores the window only if there is something on it, so an empty layer stays out
    // of sight.
    rig.layer.setHidden(false);
    EXPECT_FALSE(rig.window().visible);
}

INSTANTIATE_TEST_SUITE_P(
    PropsLayer, ShownWhileShowing,
    testing::Values(ShownCase{.name = "prop",
                              .composited = true,
                              .start =
                                  [](PropsLayer& l) {
                                      l.add(PropKind::tree(), {500, 100});
                                  },
                              .end = [](PropsRig& r) { r.layer.remove(r.layer.props().at(0).id); },
                              .shown = true},
                    // Cleaning a mess leaves its sparkle, which fades.
                    ShownCase{.name = "sparkle",
                              .composited = true,
                              .start =
                                  [](PropsLayer& l) {
                                      l.add(PropKind::poop(), {500, 100});
                                      l.clicked({500, 110});
                                  },
                              .end = [](PropsRig& r) { r.frame(Sparkle::life); },
                              .shown = true},
                    ShownCase{.name = "snow",
                              .composited = true,
                              .start = [](PropsLayer& l) { l.setSnow(true); },
                              .end = [](PropsRig& r) { r.layer.setSnow(false); },
                              .shown = true},
                    // Without a compositor the snow is left out.
                    ShownCase{.name = "snowUncomposited",
                              .composited = false,
                              .start = [](PropsLayer& l) { l.setSnow(true); },
                              .end = [](PropsRig& r) { r.layer.setSnow(false); },
                              .shown = false},
                    ShownCase{.name = "placing",
                              .composited = true,
                              .start = [](PropsLayer& l) { l.startPlacing("🐟"); },
                              .end = [](PropsRig& r) { r.layer.cancelPlacing(); },
                              .shown = true}),
    caseName);

// Each test starts in placing mode, with the window's origin at (-100, -50) and callbacks that
// record the placed points and count the cancels. A test that needs a second round must call
// startPlacing() again, since placing or cancelling ends the mode.
class Placing : public testing::Test {
  protected:
    PropsRig rig;
    std::vector<Point> placed;
    int cancels = 0;

    void SetUp() override {
        rig.fakes.desktop.screenList = {{{{-100, -50}, {1600, 1000}}, {}}};
        rig.fakes.desktop.screensChanged();
        rig.layer.setCallbacks({.placed = [this](Point p) { placed.push_back(p); },
                                .placingCancelled = [this] { ++cancels; }});
        rig.layer.startPlacing("🐟");
    }
    // Placing borrows the keyboard, the mouse and the cursor; this checks that they are given
    // back. The tests call it without stepping a frame, so the end must take effect at once.
    void expectEnded() {
        EXPECT_FALSE(rig.layer.placing());
        EXPECT_FALSE(rig.window().mayBecomeKey);
        EXPECT_TRUE(rig.window().ignoresMouse);
        EXPECT_EQ(rig.fakes.desktop.cursor, Cursor::arrow);
    }
};

TEST_F(Placing, TakesTheKeyboardAndEveryClick) {
    EXPECT_EQ(rig.layer.placingEmoji(), "🐟");
    EXPECT_TRUE(rig.window().mayBecomeKey);
    EXPECT_TRUE(rig.window().key);
    EXPECT_EQ(rig.fakes.desktop.activations, 1);
    EXPECT_EQ(rig.fakes.desktop.cursor, Cursor::pointingHand);
    rig.fakes.desktop.pointerAt = {1000, 700}; // far from any mess
    rig.frame();
    // Outside placing mode the window would let the mouse through here, and the click that should
    // place the bowl would go to whatever lies beneath.
    EXPECT_FALSE(rig.window().ignoresMouse);
}

TEST_F(Placing, LeftClickPlacesAtTheGlobalPointEvenOverAMess) {
    rig.layer.add(PropKind::poop(), {500, 100});
    // In desktop coordinates this is (600 - 100, 160 - 50) = (500, 110), right on the poop.
    // Placing comes before cleaning, so the point is reported and the mess stays.
    rig.layer.clicked({600, 160});
    EXPECT_EQ(placed, std::vector<Point>{(Point{500, 110})});
    EXPECT_EQ(rig.layer.messCount(), 1);
    EXPECT_EQ(cancels, 0);
    expectEnded();
}

TEST_F(Placing, EscapeOrRightClickCancels) {
    // The return value tells whether the key was used: true for Escape while placing, false for a
    // key such as 'a'.
    EXPECT_TRUE(rig.view().keyDown(WindowContent::keyEscape));
    EXPECT_EQ(cancels, 1);
    expectEnded();

    rig.layer.startPlacing("🐟");
    rig.view().rightMouseDown({10, 10});
    EXPECT_EQ(cancels, 2);
    EXPECT_TRUE(placed.empty());
    expectEnded();
}

TEST_F(Placing, OtherKeysAndRightClicksWhileNotPlacingDoNothing) {
    EXPECT_FALSE(rig.view().keyDown('a'));
    EXPECT_TRUE(rig.layer.placing());
    // Ends the mode without reporting a cancel, unlike Escape or a right click, so the count stays
    // at 0 below.
    rig.layer.endPlacing();
    expectEnded();
    rig.view().rightMouseDown({10, 10});
    EXPECT_EQ(cancels, 0);
}

TEST(PropsSnow, MakesNinetyFlakesInsideTheWindowAndKeepsThemAcrossToggles) {
    PropsRig rig;
    // Fractions of each value's range, used up in turn by the first flake: x = 0.25 * 1440 = 360,
    // y = 0.5 * 900 = 450, the lowest speed, the largest size and the middle phase.
    rig.fakes.random.script = {0.25, 0.5, 0, 1, 0.5};
    rig.layer.setSnow(true);
    ASSERT_EQ(rig.layer.flakes().size(), 90u);
    const Flake& first = rig.layer.flakes()[0];
    EXPECT_EQ(first.pos, (Point{360, 450}));
    EXPECT_EQ(first.speed, 18);
    EXPECT_EQ(first.size, 5);
    EXPECT_DOUBLE_EQ(first.phase, 3.15);

    rig.frame(0.5);
    rig.layer.setSnow(false);
    // A copy, so that it still holds the old position after the later frame and the toggle.
    const Point before = rig.layer.flakes()[0].pos;
    rig.frame(0.5); // no snow: the flakes stay put
    rig.layer.setSnow(true);
    EXPECT_EQ(rig.layer.flakes().size(), 90u);
    EXPECT_EQ(rig.layer.flakes()[0].pos, before);
}

TEST(PropsSnow, FlakesFallSwayAndComeBackAboveTheTop) {
    PropsRig rig;
    rig.layer.snowWith({Flake{{100, 200}, 20, 3, 0}, Flake{{100, -5}, 20, 3, 0}});
    // Only the flake that leaves the window draws a random number, for its new x.
    rig.fakes.random.script = {0.5};
    rig.frame(0.1);
    EXPECT_DOUBLE_EQ(rig.layer.flakes()[0].pos.y, 198);
    // The phase advances first, to 0.1, and the sway then uses it: sin(0.9 * 0.1) * 12 points a
    // second over 0.1 seconds. The fall is 20 * 0.1 = 2 points.
    EXPECT_DOUBLE_EQ(rig.layer.flakes()[0].pos.x, 100 + std::sin(0.09) * 12 * 0.1);
    EXPECT_DOUBLE_EQ(rig.layer.flakes()[0].phase, 0.1);
    // This flake sinks from -5 to -7 and returns at x = 0.5 * 1440 = 720, 6 points above the
    // window's top at 900, with its speed unchanged.
    EXPECT_EQ(rig.layer.flakes()[1].pos, (Point{720, 906}));
    EXPECT_EQ(rig.layer.flakes()[1].speed, 20);
}

} // namespace
} // namespace mewlark
