/*
 * Checks which parts of the window the layer asks to have repainted as props, flakes and the
 * placing emoji appear, change, move or go. The fake window gathers the requested rectangles in
 * dirtyRects, and the tests compare them with the bounds that PropLooks gives for what is drawn.
 * Rectangles pile up from frame to frame, so a test settles the rig or clears the list before the
 * step it wants to judge. Both sides matter: too little repainting leaves stale pixels, too much
 * wastes work.
 */
#include "PropsRig.h"
#include "props/PropLooks.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

// A single rectangle must hold the whole of want; several that cover it only together do not
// count.
bool covers(const std::vector<Rect>& rects, Rect want) {
    for (const Rect& r : rects)
        if (r.minX() <= want.minX() && r.minY() <= want.minY() && r.maxX() >= want.maxX() &&
            r.maxY() >= want.maxY())
            return true;
    return false;
}

// Overlapping parts are counted once for each rectangle, so this is an upper bound on the area
// repainted.
double area(const std::vector<Rect>& rects) {
    double sum = 0;
    for (const Rect& r : rects)
        sum += r.size.width * r.size.height;
    return sum;
}

class PropsRepaint : public testing::Test {
  protected:
    PropsRig rig;
    std::vector<Rect>& dirty() { return rig.window().dirtyRects; }
    // The drawn bounds at the current position and scale, not the hit rectangle. The prop must
    // still exist, so tests take the box before they remove it.
    Rect box(PropID id) {
        return PropLooks::bounds(*rig.layer.prop(id), rig.layer.prop(id)->pos,
                                 PropLooks::unit(rig.layer.scale()));
    }
};

TEST_F(PropsRepaint, NothingWhenNothingChanged) {
    rig.layer.add(PropKind::tree(), {300, 100});
    rig.layer.add(PropKind::puddle(), {600, 100});
    rig.settle();
    rig.fakes.desktop.pointerAt = {310, 120};
    rig.frame();
    rig.frame();
    EXPECT_TRUE(dirty().empty());
    // settle() clears the rectangles but not this count, so the first full redraw still shows in
    // it.
    EXPECT_EQ(rig.window().redraws, 1); // only the first fit to the screens
}

TEST_F(PropsRepaint, ANewPropIsRepaintedUntilItHasFadedIn) {
    rig.settle();
    const PropID id = rig.layer.add(PropKind::glass(), {300, 100});
    rig.frame(0.2);
    EXPECT_TRUE(covers(dirty(), box(id)));
    dirty().clear();
    // The fade takes 0.25 seconds. At 0.3 it is over, but the window last showed the prop at 0.2,
    // so one more repaint is needed to reach full opacity.
    rig.frame(0.1); // reported last at 0.2 s, still fading
    EXPECT_TRUE(covers(dirty(), box(id)));
    dirty().clear();
    rig.frame(0.1);
    EXPECT_TRUE(dirty().empty());
}

TEST_F(PropsRepaint, AMovedPropRepaintsItsOldAndNewPlaceOnly) {
    const PropID sock = rig.layer.add(PropKind::sock(), {300, 100});
    rig.layer.add(PropKind::tree(), {900, 100});
    rig.settle();
    const Rect before = box(sock);
    rig.layer.move(sock, {310, 100});
    rig.frame();
    EXPECT_TRUE(covers(dirty(), before));
    EXPECT_TRUE(covers(dirty(), box(sock)));
    // The two places, 10 points apart, overlap. Repainting them separately would add up to two
    // boxes, so they must be joined, and the tree must stay out.
    EXPECT_LT(area(dirty()), 2 * before.size.width * before.size.height);

    dirty().clear();
    rig.layer.move(sock, {1200, 600}); // far away: two separate rectangles
    const Rect moved = box(sock);
    rig.frame();
    EXPECT_EQ(dirty().size(), 2u);
    EXPECT_TRUE(covers(dirty(), moved));
}

TEST_F(PropsRepaint, ARemovedOrChangedPropIsRepainted) {
    const PropID glass = rig.layer.add(PropKind::glass(), {300, 100});
    const PropID poop = rig.layer.add(PropKind::poop(), {700, 100});
    rig.settle();
    // Taken before the click, since the poop is gone afterwards.
    const Rect poopBox = box(poop);
    rig.layer.clicked({700, 110});
    rig.frame();
    EXPECT_TRUE(covers(dirty(), poopBox));

    // A full second also outlasts the sparkle left by the click, so what follows comes from the
    // glass alone.
    rig.settle();
    rig.layer.change(glass, PropKind::glassTipped(true));
    rig.frame();
    EXPECT_TRUE(covers(dirty(), box(glass)));
}

TEST_F(PropsRepaint, ASizeChangeRepaintsEveryProp) {
    const PropID id = rig.layer.add(PropKind::present(), {300, 100});
    rig.settle();
    rig.layer.setScale(1.2);
    rig.frame();
    EXPECT_TRUE(covers(dirty(), box(id)));
}

TEST_F(PropsRepaint, FlakesRepaintWhereTheyWereAndAreAndVanishWhenSnowStops) {
    rig.layer.snowWith({Flake{{100, 200}, 20, 4, 0}});
    rig.frame(0.1);
    const Rect now = PropLooks::bounds(rig.layer.flakes()[0]);
    ASSERT_EQ(dirty().size(), 1u);
    EXPECT_TRUE(covers(dirty(), now));
    // The flake fell 2 points, so one small rectangle is enough for both its old and its new
    // place.
    EXPECT_LE(dirty()[0].size.height, 12);

    dirty().clear();
    rig.layer.setSnow(false);
    rig.frame();
    // The flake's last place needs one repaint to wipe it; the frame after that asks for none.
    EXPECT_TRUE(covers(dirty(), now));
    dirty().clear();
    rig.frame();
    EXPECT_TRUE(dirty().empty());
}

TEST_F(PropsRepaint, WithoutACompositorSnowIsWipedAndLeftOutUntilOneRunsAgain) {
    rig.layer.snowWith({Flake{{100, 200}, 20, 4, 0}});
    rig.frame(0.1);
    const Rect shown = PropLooks::bounds(rig.layer.flakes()[0]);
    const Point fallen = rig.layer.flakes()[0].pos;

    dirty().clear();
    rig.fakes.windows.compositorRunning = false;
    rig.frame(0.1);
    EXPECT_FALSE(rig.layer.snowFalling());
    EXPECT_TRUE(covers(dirty(), shown));
    EXPECT_EQ(rig.layer.flakes()[0].pos, fallen) << "left out, not falling unseen";
    dirty().clear();
    rig.frame(0.1);
    EXPECT_TRUE(dirty().empty());
    EXPECT_FALSE(rig.layer.changing()) << "nothing left to animate";

    rig.fakes.windows.compositorRunning = true;
    rig.frame(0.1);
    EXPECT_TRUE(rig.layer.snowFalling());
    EXPECT_TRUE(covers(dirty(), PropLooks::bounds(rig.layer.flakes()[0])));
}

TEST_F(PropsRepaint, AFlakeIsRepaintedOnceItHasMovedAWholePoint) {
    rig.layer.snowWith({Flake{{100, 200}, 30, 4, 0}});
    rig.frame(0.01);
    const Rect shown = PropLooks::bounds(rig.layer.flakes()[0]);
    dirty().clear();
    rig.frame(0.02); // 0.6 points lower
    EXPECT_TRUE(dirty().empty());
    // The distance counts from where the flake was last painted, not from the last frame: 30 *
    // 0.02 = 0.6 points is too little, but a second such step makes 1.2. Counting per frame, a
    // slow flake would never be repainted.
    rig.frame(0.02); // 1.2 points below where it was shown
    EXPECT_TRUE(covers(dirty(), shown));
    EXPECT_TRUE(covers(dirty(), PropLooks::bounds(rig.layer.flakes()[0])));
}

TEST_F(PropsRepaint, ThePlacingEmojiAndHintFollowThePointer) {
    rig.settle();
    rig.layer.startPlacing("🐟");
    rig.fakes.desktop.pointerAt = {400, 300};
    rig.frame();
    const Rect first = PropLooks::placingBounds({400, 300}, 28, 0);
    EXPECT_TRUE(covers(dirty(), first));
    dirty().clear();
    rig.frame();
    // With the pointer at rest there is nothing to repaint, although placing is still on.
    EXPECT_TRUE(dirty().empty());

    rig.layer.endPlacing();
    rig.frame();
    EXPECT_TRUE(covers(dirty(), first));
}

} // namespace
} // namespace mewlark
