/*
 * Checks how long the delegate asks to wait for its next frame, and that slow frames still bring
 * the pet to the same state as quick ones. Time moves when a test advances the fake clock, and a
 * frame follows by a direct call, by the pace the delegate asked for or by one the test imposes.
 * The shortest interval is needed while something moves, longer ones suffice for a pulse, for snow
 * or for a resting pet. Further tests cover late frames, stalls and how little of the window is
 * repainted.
 */
#include "laser/LaserView.h"

#include "CatRigAccess.h"
#include "LaunchedPet.h"
#include "RecordingCanvas.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

// A plain object, not a test fixture, so that one test can run two pets side by side and compare
// them.
struct RunningPet : ControllerRig {
    RunningPet() { launch(); }
    // Sitting where it is, the pointer far off and still.
    void parkAndSettle() {
        // Parked, the pet does not chase the far pointer; the run after it lets earlier motion
        // come to an end.
        cat().park();
        fakes.desktop.pointerAt = {1200, 800};
        runFor(2);
    }
    // Frames as the timer would bring them: each after the interval the last one asked for.
    void runFor(double seconds) {
        // The interval is asked for again after each frame, so the clock follows every change of
        // pace. The count uses the new interval, so where the pace changes, the time covered may
        // differ a little from the seconds given.
        for (double t = 0; t < seconds; t += delegate.frameInterval()) {
            fakes.clock.advance(delegate.frameInterval());
            delegate.frame();
        }
    }
    void frameAfter(double seconds) {
        fakes.clock.advance(seconds);
        delegate.frame();
    }
};

TEST(AppDelegatePacing, ARestingPetSlowsTheFramesAndMotionQuickensThemAtOnce) {
    RunningPet pet;
    EXPECT_EQ(pet.delegate.frameInterval(), FramePacer::step);
    pet.parkAndSettle();
    ASSERT_EQ(pet.cat().state(), CatState::idle);
    EXPECT_EQ(pet.delegate.frameInterval(), FramePacer::restingInterval);
    // No frame passes between this call and the check: the pointer's movement alone must end the
    // slow pace, or the pet would react late.
    pet.delegate.pointerMoved();
    EXPECT_EQ(pet.delegate.frameInterval(), FramePacer::step);
}

TEST(AppDelegatePacing, ATravellingPetKeepsTheFramesQuick) {
    RunningPet pet;
    pet.parkAndSettle();
    pet.cat().go({100, 400}, true);
    pet.runFor(0.5);
    ASSERT_EQ(pet.cat().state(), CatState::running);
    EXPECT_EQ(pet.delegate.frameInterval(), FramePacer::step);
}

TEST(AppDelegatePacing, SnowBesideARestingPetDriftsAndAnimatingPropsKeepTheFramesQuick) {
    RunningPet pet;
    pet.parkAndSettle();
    pet.delegate.props().setSnow(true);
    // When several things are in motion, the one needing the shortest interval decides: snow alone
    // drifts, but snow with a running pet or a rolling pen needs full steps.
    pet.frameAfter(FramePacer::restingInterval);
    EXPECT_EQ(pet.delegate.frameInterval(), FramePacer::driftingInterval) << "snow";
    pet.cat().go({100, 400}, true);
    pet.runFor(0.2);
    EXPECT_EQ(pet.delegate.frameInterval(), FramePacer::step) << "snow and a running pet";
    pet.cat().cancelGoal();
    pet.runFor(1);
    pet.delegate.props().add(PropKind::penDropped(true), {500, 300});
    pet.frameAfter(FramePacer::driftingInterval);
    EXPECT_EQ(pet.delegate.frameInterval(), FramePacer::step) << "snow and a rolling pen";
    pet.delegate.props().setSnow(false);
    pet.runFor(1);
    ASSERT_EQ(pet.delegate.frameInterval(), FramePacer::restingInterval);
    // A dropped pen rolls away for a while, then lies still.
    pet.delegate.props().add(PropKind::penDropped(true), {500, 300});
    pet.frameAfter(FramePacer::restingInterval);
    EXPECT_EQ(pet.delegate.frameInterval(), FramePacer::step) << "rolling";
    pet.runFor(3);
    EXPECT_EQ(pet.delegate.frameInterval(), FramePacer::restingInterval) << "lying still";
}

TEST(AppDelegatePacing, TheLaserDotBesideARestingPetPulsesAtItsOwnRate) {
    RunningPet pet;
    pet.parkAndSettle();
    pet.delegate.startLaser();
    pet.runFor(2);
    ASSERT_TRUE(pet.delegate.laser().active());
    ASSERT_FALSE(pet.cat().goal()) << "the pet has reached the dot";
    EXPECT_EQ(pet.delegate.frameInterval(), FramePacer::stirringInterval);
    // Frames that do not fall on the pulse's own pictures would show it less often than it asks.
    const auto laserWindow =
        std::ranges::find_if(pet.fakes.windows.windows, [](FakeWindow* window) {
            // Several windows may lie at the same level, so the laser's window is recognised by
            // the type of its content.
            return dynamic_cast<LaserView*>(&window->content) != nullptr;
        });
    ASSERT_NE(laserWindow, pet.fakes.windows.windows.end());
    FakeWindow& overlay = **laserWindow;
    int pictures = 0;
    // The small margin keeps rounding from adding a frame: intervals summing to a hair under 1
    // would otherwise run the loop once more.
    for (double t = 0; t < 1 - 1e-9; t += pet.delegate.frameInterval()) {
        // Cleared before each frame, so a rectangle found afterwards comes from that frame and
        // counts as one new picture.
        overlay.dirtyRects.clear();
        pet.frameAfter(pet.delegate.frameInterval());
        if (overlay.dirtyRects.empty())
            continue;
        RecordingCanvas canvas;
        overlay.content.draw(canvas, overlay.frame().size);
        ++pictures;
    }
    EXPECT_EQ(pictures, int(LaserView::pulseFrameRate)) << "pictures of the pulse in a second";
}

TEST(AppDelegatePacing, ABoopAndTheHappyBobAfterItComeTwentyTimesASecond) {
    RunningPet pet;
    pet.parkAndSettle();
    pet.cat().enter(CatState::booping, 0.5);
    pet.frameAfter(FramePacer::restingInterval);
    EXPECT_EQ(pet.delegate.frameInterval(), FramePacer::stirringInterval);
}

TEST(AppDelegatePacing, APressBetweenSlowFramesLetsThePetSeeThePointerFirst) {
    RunningPet pet;
    pet.parkAndSettle();
    pet.cat().enter(CatState::sleeping, 0);
    pet.runFor(1);
    ASSERT_EQ(pet.delegate.frameInterval(), FramePacer::restingInterval);
    // Onto the pet and pressed at once, before the next frame would have read the pointer.
    pet.fakes.clock.advance(0.05);
    // The pointer jumps onto the pet without pointerMoved() or a frame, so the press itself has to
    // bring the pet up to date before it is handled.
    pet.fakes.desktop.pointerAt = pet.cat().pos() + Vector{0, 20};
    pet.window().content.mouseDown({});
    EXPECT_EQ(pet.cat().state(), CatState::waking) << "woken by the pointer, before the press";
}

TEST(AppDelegatePacing, SlowFramesAdvanceEverythingAsQuickFramesDo) {
    // The sleep letters wobble by a fixed nudge per step, so only whole steps keep them in line.
    RunningPet quick, slow;
    for (RunningPet* pet : {&quick, &slow}) {
        pet->parkAndSettle();
        pet->cat().enter(CatState::sleeping, 0);
    }
    // 180 quick frames and 30 slow ones cover the same time, so each slow frame has to run six
    // whole steps.
    for (int i = 0; i < 180; ++i)
        quick.frameAfter(FramePacer::step);
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(slow.delegate.frameInterval(), FramePacer::restingInterval);
        slow.frameAfter(FramePacer::restingInterval);
    }
    EXPECT_NEAR(slow.cat().clock(), quick.cat().clock(), 1e-9);
    // The same care steps, each read from the wall clock at the end of its frame.
    const auto careStepsApart =
        slow.delegate.care().state().lastUpdate - quick.delegate.care().state().lastUpdate;
    EXPECT_LE(std::chrono::abs(std::chrono::duration<double>(careStepsApart)).count(),
              FramePacer::restingInterval);
    ASSERT_EQ(slow.cat().look().particles.size(), quick.cat().look().particles.size());
    // Without this, two empty lists would pass the comparison below unnoticed.
    ASSERT_FALSE(slow.cat().look().particles.empty());
    for (std::size_t i = 0; i < slow.cat().look().particles.size(); ++i) {
        EXPECT_NEAR(slow.cat().look().particles[i].offset.x,
                    quick.cat().look().particles[i].offset.x, 1e-6);
        EXPECT_NEAR(slow.cat().look().particles[i].offset.y,
                    quick.cat().look().particles[i].offset.y, 1e-6);
    }
}

TEST(AppDelegatePacing, ALateFrameCatchesUpOnOneReadingOfAMovingPointer) {
    RunningPet pet;
    pet.fakes.desktop.pointerAt = {600, 400};
    pet.delegate.pointerMoved();
    pet.frameAfter(FramePacer::step);
    const double clock = pet.cat().clock();
    const int reads = pet.fakes.desktop.pointerReads;
    pet.fakes.desktop.pointerAt = {640, 400};
    pet.frameAfter(3 * FramePacer::step);
    // The late frame makes up all three steps, yet reads the pointer once, so the steps share the
    // position 640 instead of asking again for each.
    EXPECT_NEAR(pet.cat().clock() - clock, 3 * FramePacer::step, 1e-9) << "steps missed";
    EXPECT_EQ(pet.fakes.desktop.pointerReads - reads, 1);
}

TEST(AppDelegatePacing, AStallAdvancesAtMostOneFrameAndTheAllowance) {
    RunningPet pet;
    pet.parkAndSettle();
    ASSERT_EQ(pet.delegate.frameInterval(), FramePacer::restingInterval);
    const double clock = pet.cat().clock();
    pet.frameAfter(30);
    // A resting interval is six steps, so the pet's clock may move by five steps plus
    // maxFrameTime, not by the whole 30 seconds. The slow pace itself thus does not use up the
    // allowance.
    EXPECT_NEAR(pet.cat().clock() - clock,
                FramePacer::restingInterval - FramePacer::step + AppDelegate::maxFrameTime, 1e-9);
}

TEST(AppDelegatePacing, OnlyAChangedPictureIsRepaintedAndOnlyWhereItChanged) {
    RunningPet pet;
    pet.parkAndSettle();
    CatRigAccess::hush(pet.cat());
    RecordingCanvas canvas;
    pet.window().content.draw(canvas, pet.window().frameRect.size);
    // The drawing above and these resets give a clean start, so whatever is recorded next comes
    // from the following frame.
    pet.window().dirtyRects.clear();
    pet.window().redraws = 0;
    pet.frameAfter(FramePacer::step);
    EXPECT_TRUE(pet.window().dirtyRects.empty());
    EXPECT_EQ(pet.window().redraws, 0) << "never the whole window";

    pet.cat().bubble("+1");
    pet.frameAfter(FramePacer::step);
    ASSERT_FALSE(pet.window().dirtyRects.empty());
    // Each rectangle must stay under a tenth of 304 × 294, about 8,938 in area, so a repaint of
    // everything cannot pass.
    for (const Rect& dirty : pet.window().dirtyRects)
        EXPECT_LT(dirty.size.width * dirty.size.height, 0.1 * 304 * 294);
}

} // namespace
} // namespace mewlark
