/*
 * Presses, drags and releases a launched pet through its window's content and follows the chase,
 * the petting and the care points that result. The events carry no position; the controller reads
 * the pointer and the button from the fake desktop, so the helpers set those first. A press is
 * remembered in delegate.grab() and becomes a carry once the pointer has moved more than four
 * points. It ends with a release, or with a frame that finds the button up. A dropped pet stays
 * parked, while a click pets it or lets it chase again.
 */
#include "CaseName.h"
#include "CatRigAccess.h"
#include "LaunchedPet.h"
#include "MenuTruth.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

class AppDelegatePointer : public LaunchedPet {
  protected:
    // The view forwards the platform's events; the controller reads the pointer itself.
    void press(Point at) {
        // Pointer and button are set before the event, because the press is judged by what they
        // say at that moment.
        fakes.desktop.pointerAt = at;
        fakes.desktop.leftButton = true;
        window().content.mouseDown({});
    }
    // Leaves the button as it is, so a test can also send a drag that no press came before.
    void dragTo(Point at) {
        fakes.desktop.pointerAt = at;
        window().content.mouseDragged({});
    }
    void release() {
        fakes.desktop.leftButton = false;
        window().content.mouseUp({});
    }
    int bubbles(const std::string& text) {
        int n = 0;
        for (const auto& particle : delegate.pet().look().particles)
            n += particle.text == text;
        return n;
    }
};

TEST_F(AppDelegatePointer, LaunchPutsAnIdlePetBesideThePointer) {
    EXPECT_EQ(cat().state(), CatState::idle);
    EXPECT_EQ(cat().pos(), cat().target({500, 300}));
    EXPECT_TRUE(CatRigAccess::listener(cat()).onCatch);
}

struct ClickOrDragCase {
    const char* name;
    // Measured from the press point, not from the pet's position.
    Vector moved;
    bool drag;
};

class PetClickOrDrag : public AppDelegatePointer,
                       public testing::WithParamInterface<ClickOrDragCase> {};

TEST_P(PetClickOrDrag, MoreThanFourPointsIsADrag) {
    const auto& c = GetParam();
    const Point start = cat().pos() + Vector{5, 20};
    press(start);
    EXPECT_TRUE(delegate.grab().pressed());
    dragTo(start + c.moved);
    EXPECT_EQ(cat().state() == CatState::held, c.drag);
    EXPECT_EQ(fakes.desktop.cursor, c.drag ? Cursor::closedHand : Cursor::arrow);
    release();
    EXPECT_FALSE(delegate.grab().pressed());
    EXPECT_TRUE(menuIsCurrent(delegate, fakes.statusItem));
    if (c.drag) {
        // A drop parks the pet, so it does not run after the pointer it was just put down from.
        EXPECT_TRUE(cat().parked());
        EXPECT_EQ(cat().state(), CatState::watching);
    } else {
        EXPECT_EQ(cat().state(), CatState::happy);
    }
}

// The limit itself still counts as a click: {0, 4} is exactly 4 points long. {3, 4.1} is about
// 5.08 long, so it is a drag.
INSTANTIATE_TEST_SUITE_P(
    AppDelegate, PetClickOrDrag,
    testing::Values(ClickOrDragCase{.name = "threePoints", .moved = {3, 0}, .drag = false},
                    ClickOrDragCase{.name = "exactlyFour", .moved = {0, 4}, .drag = false},
                    ClickOrDragCase{.name = "fivePoints", .moved = {3, 4.1}, .drag = true}),
    test::caseName);

TEST_F(AppDelegatePointer, PickedUpAtThePressPointAndDroppedWhereReleased) {
    const Point start = cat().pos() + Vector{5, 20};
    press(start);
    dragTo(start + Vector{30, 0});
    EXPECT_EQ(CatRigAccess::grabOffset(cat()),
              (Vector{5, 20})); // from the press point, not the current one
    fakes.desktop.pointerAt = {900, 700};
    tick();
    dragTo({900, 700});
    // The grab offset {5, 20} is taken off the pointer: 900 - 5 = 895 and 700 - 20 = 680. The 30
    // points moved before the carry began do not add to it.
    EXPECT_EQ(cat().pos(), (Point{895, 680}));
    release();
    tick(120);
    EXPECT_EQ(cat().pos(), (Point{895, 680})); // parked: it stays where it was let go
}

TEST_F(AppDelegatePointer, DropAlwaysRestoresTheArrow) {
    // Starts with the closed hand already showing, so the arrow at the end must have been set by
    // the drop.
    fakes.desktop.cursor = Cursor::closedHand;
    press(cat().pos());
    dragTo(cat().pos() + Vector{10, 0});
    release();
    EXPECT_EQ(fakes.desktop.cursor, Cursor::arrow);
}

TEST_F(AppDelegatePointer, CarriedPetKeepsTheWindowTakingTheMouseOffItsRectangle) {
    tick();
    const Point start = cat().pos() + Vector{0, 20};
    fakes.desktop.pointerAt = start;
    // This frame sees the pointer over the pet, so the window takes the mouse before the press.
    tick();
    ASSERT_FALSE(window().ignoresMouse);
    press(start);
    dragTo(start + Vector{0, 10});
    // Far off the window, with no drag event. Letting the mouse through now could lose the
    // release, so the carry must keep the window taking it.
    fakes.desktop.pointerAt = {start.x, start.y + 2000};
    tick();
    EXPECT_FALSE(window().ignoresMouse);
}

struct LostReleaseCase {
    const char* name;
    Vector moved; // before the release went elsewhere
    bool carried;
};

class PetLostRelease : public AppDelegatePointer,
                       public testing::WithParamInterface<LostReleaseCase> {};

// A menu opened during the press took the release: the button is up, no event ever came.
TEST_P(PetLostRelease, EndsThePressAsADropWithoutPetting) {
    const auto& c = GetParam();
    const Point start = cat().pos() + Vector{5, 20};
    press(start);
    dragTo(start + c.moved);
    tick();
    ASSERT_EQ(cat().state() == CatState::held, c.carried);
    // The button goes up without mouseUp(), so the next frame has to notice it by itself. The
    // pointer moves on as well, and must not take the pet along.
    fakes.desktop.leftButton = false;
    fakes.desktop.pointerAt = start + c.moved + Vector{40, 0};
    tick();
    EXPECT_FALSE(delegate.grab().pressed());
    EXPECT_NE(cat().state(), CatState::held);
    EXPECT_NE(cat().state(), CatState::happy) << "a lost release is no click";
    EXPECT_EQ(cat().parked(), c.carried);
    EXPECT_EQ(fakes.desktop.cursor, Cursor::arrow);
    EXPECT_TRUE(menuIsCurrent(delegate, fakes.statusItem));
    // The pet no longer follows the pointer, and its window lets clicks through again.
    const Point left = cat().pos();
    fakes.desktop.pointerAt = {1300, 800};
    tick();
    // A carried pet was dropped and parked, so it stays. One that was just pressed is free to
    // chase, so its place is not checked.
    if (c.carried) {
        EXPECT_EQ(cat().pos(), left);
    }
    EXPECT_TRUE(window().ignoresMouse);
}

INSTANTIATE_TEST_SUITE_P(
    AppDelegate, PetLostRelease,
    testing::Values(LostReleaseCase{.name = "whileCarried", .moved = {60, 10}, .carried = true},
                    LostReleaseCase{.name = "beforeItMoved", .moved = {1, 0}, .carried = false}),
    test::caseName);

TEST_F(AppDelegatePointer, CarryGoesOnWhileTheButtonIsDown) {
    const Point start = cat().pos() + Vector{5, 20};
    press(start);
    dragTo(start + Vector{30, 0});
    fakes.desktop.pointerAt = {900, 700};
    tick(10);
    EXPECT_TRUE(delegate.grab().pressed());
    EXPECT_EQ(cat().state(), CatState::held);
}

TEST_F(AppDelegatePointer, ACarriedPetFollowsThePointerAsItIsNotAsAFrameAgo) {
    fakes.desktop.asksAhead = true;
    const Point start = cat().pos() + Vector{5, 20};
    // The pointer comes to the pet and presses at once: frames have asked ahead meanwhile.
    fakes.desktop.pointerAt = start;
    delegate.pointerMoved();
    fakes.clock.advance(FramePacer::step);
    delegate.frame();
    // Late enough for the press to catch up with a frame of its own, which asks ahead too.
    fakes.clock.advance(1.5 * FramePacer::step);
    press(start);
    const int asks = fakes.desktop.asks;
    // One ask comes from the frame above and one from the press catching up. The carry must add
    // none, so the count is kept for comparison.
    ASSERT_EQ(asks, 2);
    dragTo(start + Vector{30, 0});
    for (int i = 1; i <= 10; ++i) {
        // The pointer moves 10 further before each frame, from 40 to 130 off the press point. A
        // position asked for a frame earlier would leave the pet 10 behind and fail the exact
        // comparison.
        fakes.desktop.pointerAt = start + Vector{30.0 + 10 * i, 0};
        fakes.clock.advance(FramePacer::step);
        delegate.frame();
        const Point held = fakes.desktop.pointerAt + Vector{-CatRigAccess::grabOffset(cat()).dx,
                                                            -CatRigAccess::grabOffset(cat()).dy};
        EXPECT_EQ(cat().pos(), held);
    }
    EXPECT_EQ(fakes.desktop.asks, asks);
    release();
    fakes.desktop.pointerAt = {900, 700};
    for (int i = 0; i < 3; ++i) {
        fakes.clock.advance(FramePacer::step);
        delegate.frame();
    }
    EXPECT_GT(fakes.desktop.asks, asks) << "a pointer that moves on its own is asked ahead";
}

TEST_F(AppDelegatePointer, ClickOnAParkedPetLetsItChaseAgain) {
    cat().drop();
    press(cat().pos());
    release();
    EXPECT_FALSE(cat().parked());
}

TEST_F(AppDelegatePointer, EventsOfNoPressLeaveAParkedPetBe) {
    cat().drop();
    const Point at = cat().pos();
    // With no press remembered, neither the drag nor the release may count: the pet is not picked
    // up, moved or unparked.
    dragTo(at + Vector{40, 0});
    release();
    EXPECT_TRUE(cat().parked());
    EXPECT_NE(cat().state(), CatState::held);
    EXPECT_EQ(cat().pos(), at);
    EXPECT_TRUE(menuIsCurrent(delegate, fakes.statusItem));
}

TEST_F(AppDelegatePointer, ClickDuringMischiefKeepsItParked) {
    cat().park();
    cat().perform(Activity::dig);
    press(cat().pos());
    release();
    EXPECT_TRUE(cat().parked());
    EXPECT_EQ(cat().state(), CatState::mischief);
}

TEST_F(AppDelegatePointer, PettingPaysAPointAtMostOncePerRateLimit) {
    press(cat().pos());
    release();
    EXPECT_EQ(bubbles("+1"), 1);
    // The clock has not moved since the first click, so this one falls within the rate limit. The
    // single bubble is still the first click's.
    press(cat().pos());
    release();
    EXPECT_EQ(bubbles("+1"), 1);
}

TEST_F(AppDelegatePointer, CatchesPayTwoUntilTheHourlyCapIsReached) {
    const std::int64_t points = delegate.care().state().points;
    for (int i = 0; i < 6; ++i)
        CatRigAccess::listener(cat()).onCatch();
    // Five catches at 2 points reach the hour's 10, so the sixth pays nothing and shows no bubble.
    EXPECT_EQ(bubbles("+2"), 5); // the sixth finds the hour's ten points paid
    EXPECT_EQ(delegate.care().state().points, points + 10);
}

TEST_F(AppDelegatePointer, CareStepTellsThePetItsMoodAndTheCareItsSleep) {
    CareState needy = delegate.care().state();
    needy.hunger = 10;
    needy.happiness = 10;
    needy.energy = 10;
    delegate.care().setState(needy);
    cat().enter(CatState::sleeping, 0);
    cat().pause();
    // Enough frames to reach a care step, which passes the low values on to the pet as moods and
    // learns that it sleeps.
    tick(61);
    EXPECT_TRUE(cat().moods().hungry);
    EXPECT_TRUE(cat().moods().sad);
    EXPECT_TRUE(cat().moods().tired);
    EXPECT_GT(delegate.care().state().energy, 10); // asleep: energy comes back
}

TEST_F(AppDelegatePointer, PetRunsAfterThePointerStopsBesideItAndSettles) {
    fakes.desktop.pointerAt = {1100, 500};
    tick(30);
    EXPECT_TRUE(cat().state() == CatState::running || cat().state() == CatState::walking);
    for (int i = 0; i < 300 && cat().state() != CatState::watching; ++i)
        tick();
    EXPECT_EQ(cat().state(), CatState::watching);
    // The pet stops beside the pointer, by an offset scaled with the size 0.6: x is 1100 - 63 =
    // 1037 and y is 500 - 37.2 = 462.8, each within 6.
    EXPECT_NEAR(cat().pos().x, 1100 - 105 * 0.6, 6);
    EXPECT_NEAR(cat().pos().y, 500 - 62 * 0.6, 6);
    // A pointer resting at the paw gets booped now and then; in between the pet goes idle.
    bool idled = false;
    // The loop ends at the first idle frame, because a later boop could hide that the pet had
    // settled.
    for (int i = 0; i < 7 * 60 && !idled; ++i) {
        tick();
        idled = cat().state() == CatState::idle;
    }
    EXPECT_TRUE(idled);
}

} // namespace
} // namespace mewlark
