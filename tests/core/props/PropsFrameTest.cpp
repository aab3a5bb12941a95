/*
 * Checks the rectangle given to the props window. Where the window system honours input regions
 * the window covers the screens; where it does not, the window would take every click over its
 * rectangle, so `PropsFrame::fit` keeps it close to what is drawn and clickable. The first tests
 * call `fit` directly; the others change a props layer, mostly run a frame, and look at the
 * window. Layer positions are desktop coordinates, while clicks, sparkles and drawing count from
 * the window's origin, so they shift whenever that origin moves.
 */
#include "props/PropsFrame.h"
#include "CaseName.h"
#include "PropsRig.h"
#include "RecordingCanvas.h"
#include "props/PropLooks.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

struct FitCase {
    const char* name;
    Rect current;
    Rect shown;
    Rect want;
};

class PropsFrameFit : public testing::TestWithParam<FitCase> {};

TEST_P(PropsFrameFit, KeepsTheFrameWhileItFitsAndRefitsWithRoomOtherwise) {
    EXPECT_EQ(PropsFrame::fit(GetParam().current, GetParam().shown), GetParam().want);
}

constexpr Rect shown{{100, 100}, {100, 100}};
// 24 is left on each side: 100 - 24 = 76, and 100 + 2 * 24 = 148 plus 1 is 149. The extra 1 makes
// up for rounding the origin down: shown at 100.9, the origin 76.9 becomes 76, and 76 + 149 = 225
// still covers 200.9 + 24 = 224.9.
constexpr Rect fitted{{76, 76}, {149, 149}};

// A frame is kept with up to 48 to spare on a side, twice the room: 52 is 100 - 48 and stays, 51
// leaves 49 and is fitted anew. It is also fitted anew once the shown part sticks out, as when 130
// + 100 = 230 passes the right edge at 225. Sizes round up: 10.2 + 48 = 58.2 gives 59, and the
// extra 1 makes 60.
INSTANTIATE_TEST_SUITE_P(
    Frames, PropsFrameFit,
    testing::Values(
        FitCase{.name = "noFrameYet", .current = {}, .shown = shown, .want = fitted},
        FitCase{.name = "fittedIsKept", .current = fitted, .shown = shown, .want = fitted},
        FitCase{.name = "twiceTheRoomIsKept",
                .current = {{52, 52}, {196, 196}},
                .shown = shown,
                .want = {{52, 52}, {196, 196}}},
        FitCase{.name = "moreRoomOnOneSide",
                .current = {{51, 76}, {173, 148}},
                .shown = shown,
                .want = fitted},
        FitCase{
            .name = "theScreens", .current = {{0, 0}, {1440, 900}}, .shown = shown, .want = fitted},
        FitCase{.name = "shownReachesOutRight",
                .current = fitted,
                .shown = {{130, 100}, {100, 100}},
                .want = {{106, 76}, {149, 149}}},
        FitCase{.name = "shownReachesOutBelow",
                .current = fitted,
                .shown = {{100, 70}, {100, 100}},
                .want = {{76, 46}, {149, 149}}},
        FitCase{.name = "shownGrew",
                .current = fitted,
                .shown = {{100, 100}, {100, 140}},
                .want = {{76, 76}, {149, 189}}},
        FitCase{.name = "wholePointsOutward",
                .current = {},
                .shown = {{100.5, 100.25}, {10.2, 10.2}},
                .want = {{76, 76}, {60, 60}}},
        FitCase{.name = "sameSizeAtAFractionalPlace",
                .current = {},
                .shown = {{100.9, 100.1}, {100, 100}},
                .want = fitted}),
    caseName);

// Touching edges count as held, so a rectangle holds itself.
bool holds(Rect outer, Rect inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() &&
           outer.maxX() >= inner.maxX() && outer.maxY() >= inner.maxY();
}

// A props layer whose window system hands a window every click over its whole rectangle.
struct IgnoredInputRig : PropsRig {
    IgnoredInputRig() {
        fakes.windows.inputRegionsHonoured = false;
        layer.setScale(1.0);
    }
    // What is drawn of the prop, in desktop coordinates like the window's frame, so the two can be
    // compared directly.
    Rect box(const Prop& prop) {
        return PropLooks::bounds(prop, prop.pos, PropLooks::unit(layer.scale()));
    }
};

struct ShownKindCase {
    const char* name;
    PropKind kind;
};

class PropsWindowOverWhatItShows : public testing::TestWithParam<ShownKindCase> {};

TEST_P(PropsWindowOverWhatItShows, HoldsWhatIsDrawnAndClickedAndLittleMore) {
    IgnoredInputRig rig;
    rig.layer.add(GetParam().kind, {700, 300});
    rig.frame();
    const Prop& prop = rig.layer.props().at(0);
    const Rect frame = rig.window().frame();
    EXPECT_TRUE(holds(frame, rig.box(prop))) << testing::PrintToString(frame);
    EXPECT_TRUE(holds(frame, rig.layer.rect(prop))) << testing::PrintToString(frame);
    const Rect both = PropLooks::unite(rig.box(prop), rig.layer.rect(prop));
    // The most allowed is twice the room on each side, hence 2 off the origin and 4 on the size. A
    // larger window would take clicks meant for what lies under it.
    EXPECT_TRUE(
        holds({{both.minX() - 2 * PropsFrame::room, both.minY() - 2 * PropsFrame::room},
               {both.size.width + 4 * PropsFrame::room, both.size.height + 4 * PropsFrame::room}},
              frame))
        << testing::PrintToString(frame);
}

// The prefix `Kinds` keeps this suite apart from the plain tests below with the same suite name;
// googletest wants one fixture class per suite.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PropsWindowOverWhatItShows,
    testing::Values(ShownKindCase{.name = "glass", .kind = PropKind::glass()},
                    ShownKindCase{.name = "puddleHitWiderThanDrawn", .kind = PropKind::puddle()},
                    ShownKindCase{.name = "tree", .kind = PropKind::tree()},
                    ShownKindCase{.name = "rolledPen", .kind = PropKind::penDropped(true)},
                    ShownKindCase{.name = "bowl", .kind = PropKind::bowl("kibble")}),
    caseName);

TEST(PropsWindowOverWhatItShows, HoldsEveryPropAndFollowsACarriedOneNowAndThen) {
    IgnoredInputRig rig;
    const PropID sock = rig.layer.add(PropKind::sock(), {300, 200});
    const PropID plant = rig.layer.add(PropKind::plant(), {900, 150});
    rig.settle();
    const Rect before = rig.window().frame();
    EXPECT_TRUE(holds(before, rig.box(*rig.layer.prop(sock))));
    EXPECT_TRUE(holds(before, rig.box(*rig.layer.prop(plant))));
    const int redraws = rig.window().redraws;

    rig.layer.move(sock, {305, 200}); // within the room to spare
    rig.frame();
    EXPECT_EQ(rig.window().frame(), before);
    EXPECT_EQ(rig.window().redraws, redraws);

    rig.layer.move(sock, {200, 200});
    rig.frame();
    EXPECT_TRUE(holds(rig.window().frame(), rig.box(*rig.layer.prop(sock))));
    EXPECT_EQ(rig.window().redraws, redraws + 1) << "repainted in full once it moved";

    // Without the plant at 900 the right side has far more than twice the room to spare, which
    // calls for a new fit even though the sock is still inside the frame.
    rig.layer.remove(plant);
    rig.frame();
    EXPECT_LT(rig.window().frame().maxX(), 500) << "shrinks to the sock";
}

TEST(PropsWindowOverWhatItShows, FitsWhatCameWhileHiddenBeforeShowingAgain) {
    IgnoredInputRig rig;
    rig.layer.add(PropKind::glass(), {300, 200});
    rig.frame();
    rig.layer.setHidden(true);
    const PropID bowl = rig.layer.add(PropKind::bowl("kibble"), {1000, 600});
    // No frame runs between this and the checks, so showing the layer has to fit the window
    // itself.
    rig.layer.setHidden(false);
    EXPECT_TRUE(rig.window().visible);
    EXPECT_TRUE(holds(rig.window().frame(), rig.box(*rig.layer.prop(bowl))));
}

TEST(PropsWindowOverWhatItShows, CoversTheScreensOnlyWhilePlacing) {
    IgnoredInputRig rig;
    const Rect screens{{0, 0}, {1440, 900}};
    rig.layer.add(PropKind::glass(), {300, 200});
    rig.frame();
    EXPECT_NE(rig.window().frame(), screens);

    rig.layer.startPlacing("🐟");
    EXPECT_EQ(rig.window().frame(), screens) << "at once: the next click may come before a frame";
    rig.layer.endPlacing();
    rig.frame();
    EXPECT_NE(rig.window().frame(), screens);
}

TEST(PropsWindowOverWhatItShows, LeavesTheSnowOutRatherThanTakeEveryClick) {
    IgnoredInputRig rig;
    rig.layer.setSnow(true);
    rig.frame();
    // The setting stays on as it was chosen; only the snowfall is held back.
    EXPECT_TRUE(rig.layer.snow());
    EXPECT_FALSE(rig.layer.snowFalling());
    EXPECT_FALSE(rig.window().visible) << "nothing else to show";
    rig.layer.setSnow(true);
    EXPECT_EQ(rig.fakes.desktop.logLines, std::vector<std::string>{std::string(snowLeftOutNotice)})
        << "said once while it stays on";

    rig.layer.add(PropKind::tree(), {1000, 300});
    rig.frame();
    EXPECT_TRUE(rig.window().visible);
    EXPECT_TRUE(holds(rig.window().frame(), rig.box(rig.layer.props().at(0))));
    EXPECT_LT(rig.window().frame().size.width, 400);
}

TEST(PropsWindowOverWhatItShows, CoversTheScreensWhereInputRegionsAreHonoured) {
    PropsRig rig;
    rig.layer.add(PropKind::glass(), {300, 200});
    rig.settle();
    EXPECT_EQ(rig.window().frame(), (Rect{{0, 0}, {1440, 900}}));
}

TEST(PropsWindowOverWhatItShows, ACleaningClickAndItsSparkleKeepTheirPlaceOnTheDesktop) {
    IgnoredInputRig rig;
    rig.layer.add(PropKind::poop(), {500, 100});
    rig.layer.add(PropKind::tree(), {1000, 300});
    rig.settle();
    int cleanings = 0;
    rig.layer.setCallbacks({.cleaned = [&](const Prop&) { ++cleanings; }});
    const Point origin = rig.window().frame().origin;
    // Clicks arrive in window coordinates, so the desktop point {500, 110} is taken relative to
    // the window's origin.
    rig.layer.clicked({500 - origin.x, 110 - origin.y});
    EXPECT_EQ(cleanings, 1);
    ASSERT_EQ(rig.layer.sparkles().size(), 1u);

    rig.layer.remove(rig.layer.props().at(0).id); // the tree goes too: the window shrinks
    rig.frame();
    ASSERT_EQ(rig.layer.sparkles().size(), 1u);
    const Point now = rig.window().frame().origin;
    // If the origin had stayed, the next check would pass even with a sparkle that was not
    // shifted.
    EXPECT_NE(now, origin);
    EXPECT_EQ(rig.layer.sparkles()[0].pos, (Point{500 - now.x, 110 - now.y}));
    // The sparkle's bounds are in window coordinates; adding the origin, as an offset, brings them
    // back to the desktop.
    EXPECT_TRUE(holds(rig.window().frame(),
                      {PropLooks::lifeBounds(rig.layer.sparkles()[0]).origin + (now - Point{}),
                       PropLooks::lifeBounds(rig.layer.sparkles()[0]).size}));
}

TEST(PropsWindowOverWhatItShows, DrawsPropsAtTheirPlacesOnTheDesktop) {
    IgnoredInputRig rig;
    rig.layer.add(PropKind::glass(), {640, 480});
    rig.settle();
    RecordingCanvas canvas;
    rig.draw(canvas);
    const auto texts = canvas.of(RecordingCanvas::Kind::text);
    ASSERT_EQ(texts.size(), 1u);
    const Point origin = rig.window().frame().origin;
    EXPECT_EQ((Point{texts[0]->transform.tx + origin.x, texts[0]->transform.ty + origin.y}),
              (Point{640, 480}));
}

} // namespace
} // namespace mewlark
