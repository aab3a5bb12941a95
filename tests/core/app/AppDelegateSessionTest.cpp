#include "LaunchedPet.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

class AppDelegateSession : public LaunchedPet {};

TEST_F(AppDelegateSession, SummonBringsThePetToThePointerHappy) {
    cat().drop();
    cat().go({100, 100}, true);
    fakes.desktop.pointerAt = {1200, 700};
    delegate.summon();
    EXPECT_EQ(cat().pos, cat().target({1200, 700}));
    EXPECT_EQ(cat().state, CatState::happy);
    EXPECT_EQ(cat().stateLimit, 1.2);
    EXPECT_FALSE(cat().parked);
    EXPECT_FALSE(cat().goal);
}

TEST_F(AppDelegateSession, SummonAtTheNoPetsAlertDoesNothing) {
    TestPlatform empty;
    AppDelegate lonely(empty.platform);
    ASSERT_EQ(lonely.applicationDidFinishLaunching(), AppDelegate::Launch::terminated);
    lonely.summon();
    EXPECT_FALSE(lonely.cat);
}

// The main screen moved one screen width to the right (a laptop docked): what was at x = 1280
// is now at x = 0. The pet, its goal and its window stay put on the glass.
TEST_F(AppDelegateSession, NewMainScreenMovesThePetWithTheCoordinates) {
    tick();
    cat().drop();
    cat().go({900, 300}, false);
    const Point pos = cat().pos;
    const Rect frame = window().frame();
    fakes.desktop.screensChanged(Vector{-1280, 0});
    EXPECT_EQ(cat().pos, pos + Vector({-1280, 0}));
    EXPECT_EQ(*cat().goal, (Point{-380, 300}));
    EXPECT_EQ(window().frame().origin, frame.origin + Vector({-1280, 0}));
    EXPECT_EQ(window().frame().size, frame.size);
}

TEST_F(AppDelegateSession, ThePetKnowsTheScreensItsLeapsLandOn) {
    EXPECT_EQ(cat().screens.screens, (std::vector<Rect>{{{0, 0}, {1440, 900}}}));
    fakes.desktop.screenList.push_back({{{1440, 0}, {1280, 1024}}, {{1440, 0}, {1280, 1024}}});
    fakes.desktop.screensChanged();
    EXPECT_EQ(cat().screens.screens,
              (std::vector<Rect>{{{0, 0}, {1440, 900}}, {{1440, 0}, {1280, 1024}}}));
}

TEST_F(AppDelegateSession, ScreensChangingDuringACarryKeepThePressPoint) {
    const Point start = cat().pos + Vector{5, 20};
    fakes.desktop.leftButton = true;
    fakes.desktop.pointerAt = start;
    delegate.mouseDown();
    fakes.desktop.screensChanged(Vector{0, -200});
    fakes.desktop.pointerAt = start + Vector{3, -200};
    delegate.mouseDragged();
    EXPECT_FALSE(delegate.dragging) << "three points from the press is still a click";
}

} // namespace
} // namespace mewlark
