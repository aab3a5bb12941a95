/*
 * Checks what becomes of a pet when the user summons it or the screens change. The tests alter the
 * fake desktop's pointer or screen list first and then call summon() or screensChanged(), which
 * act on the new values. screensChanged() takes an optional vector, the shift of the coordinate
 * system, and the pet, its goal, its window and the point of a press move by it. Without a shift,
 * what lies outside the remaining screens is brought back to the nearest point.
 */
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
    EXPECT_EQ(cat().pos(), cat().target({1200, 700}));
    EXPECT_EQ(cat().state(), CatState::happy);
    EXPECT_EQ(cat().stateLimit(), 1.2);
    EXPECT_FALSE(cat().parked());
    EXPECT_FALSE(cat().goal());
}

TEST_F(AppDelegateSession, SummonAtTheNoPetsAlertDoesNothing) {
    TestPlatform empty;
    AppDelegate lonely(empty.platform);
    // The launch ends without a pet, so summon() has to cope with there being none.
    ASSERT_EQ(lonely.applicationDidFinishLaunching(), AppDelegate::Launch::terminated);
    lonely.summon();
    EXPECT_TRUE(empty.windows.windows.empty());
}

// The main screen moved one screen width to the right (a laptop docked): what was at x = 1280
// is now at x = 0. The pet, its goal and its window stay put on the glass.
TEST_F(AppDelegateSession, NewMainScreenMovesThePetWithTheCoordinates) {
    tick();
    cat().drop();
    cat().go({900, 300}, false);
    const Point pos = cat().pos();
    const Rect frame = window().frame();
    fakes.desktop.screenList = {{{{-1280, 0}, {1440, 900}}, {{-1280, 25}, {1440, 875}}},
                                {{{0, 0}, {1920, 1080}}, {{0, 0}, {1920, 1080}}}};
    fakes.desktop.screensChanged(Vector{-1280, 0});
    EXPECT_EQ(cat().pos(), pos + Vector({-1280, 0}));
    // 900 - 1280 = -380. An unshifted goal would send the pet 1280 points too far to the right.
    EXPECT_EQ(*cat().goal(), (Point{-380, 300}));
    EXPECT_EQ(window().frame().origin, frame.origin + Vector({-1280, 0}));
    EXPECT_EQ(window().frame().size, frame.size);
}

TEST_F(AppDelegateSession, ThePetKnowsTheScreensItsLeapsLandOn) {
    EXPECT_EQ(cat().screens().screens, (std::vector<Rect>{{{0, 0}, {1440, 900}}}));
    fakes.desktop.screenList.push_back({{{1440, 0}, {1280, 1024}}, {{1440, 0}, {1280, 1024}}});
    fakes.desktop.screensChanged();
    EXPECT_EQ(cat().screens().screens,
              (std::vector<Rect>{{{0, 0}, {1440, 900}}, {{1440, 0}, {1280, 1024}}}));
}

TEST_F(AppDelegateSession, ScreensChangingDuringACarryKeepThePressPoint) {
    const Point start = cat().pos() + Vector{5, 20};
    fakes.desktop.leftButton = true;
    fakes.desktop.pointerAt = start;
    delegate.petWindow().view().onDown();
    // The shift moves the remembered press point to start + {0, -200}, so the pointer below is 3
    // away from it. Unshifted, it would be about 200 away and count as a drag.
    fakes.desktop.screensChanged(Vector{0, -200});
    fakes.desktop.pointerAt = start + Vector{3, -200};
    delegate.petWindow().view().onDrag();
    EXPECT_NE(cat().state(), CatState::held) << "three points from the press is still a click";
}

// Two screens side by side, the pet parked on the right one, which is then unplugged.
class UnpluggedScreen : public AppDelegateSession {
  protected:
    const Screen left{{{0, 0}, {1440, 900}}, {{0, 25}, {1440, 875}}};
    const Screen right{{{1440, 0}, {1280, 1024}}, {{1440, 0}, {1280, 1000}}};
    // The base class's set-up comes first, so the second screen arrives as a change on a running
    // application.
    void SetUp() override {
        AppDelegateSession::SetUp();
        fakes.desktop.screenList = {left, right};
        fakes.desktop.screensChanged();
    }
};

TEST_F(UnpluggedScreen, PetAndPropsComeBackToTheNearestPointOfAScreenLeft) {
    cat().drop();
    cat().setDown({2200, 10});
    const PropID sock = delegate.props().add(PropKind::sock(), {2500, 980});
    const PropID glass = delegate.props().add(PropKind::glass(), {300, 300});
    fakes.desktop.screenList = {left};
    fakes.desktop.screensChanged();
    // The right edge at 1440 is outside, so x ends at 1439; y = 10 rises to 25, the bottom of the
    // visible frame.
    EXPECT_EQ(cat().pos(), (Point{1439, 25})) << "the visible frame's nearest point";
    EXPECT_TRUE(cat().parked());
    EXPECT_EQ(delegate.props().prop(sock)->pos, (Point{1439, 899}));
    EXPECT_EQ(delegate.props().prop(glass)->pos, (Point{300, 300})) << "already on a screen";
    EXPECT_EQ(window().frame().midX(), 1439);
}

TEST_F(UnpluggedScreen, APetOnAScreenThatStaysIsLeftWhereItIs) {
    cat().setDown({700, 5}); // under the panel, but on the screen
    fakes.desktop.screenList = {left};
    fakes.desktop.screensChanged();
    // y = 5 is below the visible frame, which begins at 25, but inside the full one, and the full
    // frame decides whether a pet has to move.
    EXPECT_EQ(cat().pos(), (Point{700, 5}));
}

} // namespace
} // namespace mewlark
