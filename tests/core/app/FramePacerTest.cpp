/*
 * Drives FramePacer with a hand-moved clock and a fake desktop, and checks how long it lets a
 * frame last and when it reads the pointer. A frame calls pointer() for every step, then plan()
 * with the scene's pace, and may end with askAhead(); interval() then tells how long the next
 * frame should take. A moving pointer or a livelier scene shortens the interval, and both have to
 * rest before it reaches restingInterval. The desktop counts reads, watches and asks, so needless
 * ones fail a test as a wrong position does.
 */
#include "app/FramePacer.h"
#include "CaseName.h"
#include "FakeDesktop.h"

#include <gtest/gtest.h>
#include <ostream>

namespace mewlark {
namespace {

using test::FakeDesktop;

constexpr double step = FramePacer::step;

// A desktop that can tell of pointer motion, counting how often it is asked where the pointer is.
class WatchingDesktop : public FakeDesktop {
  public:
    // Mutable because pointer() is const and still has to count.
    mutable int reads = 0;
    int watches = 0;
    Point pointer() const override {
        ++reads;
        return pointerAt;
    }
    // True promises that motion will be reported, which lets the pacer read a still pointer only
    // now and then.
    bool watchForPointerMotion() override {
        ++watches;
        return true;
    }
};

struct StepsCase {
    const char* name;
    double elapsed;
    int missed;
};

class MissedSteps : public testing::TestWithParam<StepsCase> {};

TEST_P(MissedSteps, AFrameRunsTheWholeStepsItMissedFirst) {
    // The result is the whole steps in the elapsed time less the one the frame stands for itself:
    // 0.1 s holds six steps, so five were missed, and 0.105 s holds no seventh.
    EXPECT_EQ(FramePacer::missedSteps(GetParam().elapsed), GetParam().missed);
}

INSTANTIATE_TEST_SUITE_P(
    FramePacer, MissedSteps,
    testing::Values(StepsCase{.name = "onTime", .elapsed = step, .missed = 0},
                    StepsCase{.name = "aLittleLate", .elapsed = 0.03, .missed = 0},
                    StepsCase{.name = "twoSteps", .elapsed = 2 * step, .missed = 1},
                    StepsCase{.name = "atTwentyAsecond", .elapsed = 0.05, .missed = 2},
                    StepsCase{.name = "atTenAsecond", .elapsed = 0.1, .missed = 5},
                    StepsCase{.name = "atTenAsecondLate", .elapsed = 0.105, .missed = 5}),
    test::caseName);

class FramePacerTest : public testing::Test {
  protected:
    FramePacer pacer;
    WatchingDesktop desktop;
    // Passed to the pacer with each call, so seconds go by without waiting.
    double now = 100;

    // One frame of the given length: the pointer read at every step, then the plan.
    void frame(double length, FramePacer::Pace scene = FramePacer::Pace::resting) {
        // The margin keeps the last step when repeated additions of step end a hair above length.
        // A length that is no multiple of step is cut down to whole steps.
        for (double t = step; t <= length + 1e-9; t += step) {
            now += step;
            pacer.pointer(desktop, now);
        }
        pacer.plan(scene, now);
    }
    // Sixty frames with a still pointer and a resting scene, each as long as the pacer asks for,
    // which brings a fresh pacer to restingInterval.
    void settle() {
        for (int i = 0; i < 60; ++i)
            frame(pacer.interval());
    }
};

TEST_F(FramePacerTest, FramesSlowDownOnceTheSceneRestsAndThePointerStaysStill) {
    EXPECT_EQ(pacer.interval(), step) << "quick from the start";
    frame(step);
    EXPECT_EQ(pacer.interval(), step) << "the pointer was just found";
    settle();
    EXPECT_EQ(pacer.interval(), FramePacer::restingInterval);
    // A change of pace counts from the very plan() that is told of it, without a settling time.
    frame(pacer.interval(), FramePacer::Pace::stirring);
    EXPECT_EQ(pacer.interval(), FramePacer::stirringInterval) << "the pet boops the pointer";
    frame(pacer.interval(), FramePacer::Pace::drifting);
    EXPECT_EQ(pacer.interval(), FramePacer::driftingInterval) << "snow falls";
    frame(pacer.interval(), FramePacer::Pace::moving);
    EXPECT_EQ(pacer.interval(), step) << "the pet set off";
}

TEST_F(FramePacerTest, PointerMotionFoundByPollingQuickensFramesUntilItSettles) {
    settle();
    desktop.pointerAt = {900, 100};
    // At rest the pointer is read about once per fallbackPollInterval, so one step more makes sure
    // the new place has been seen.
    frame(FramePacer::fallbackPollInterval + step);
    EXPECT_EQ(pacer.interval(), step);
    frame(FramePacer::pointerSettleTime / 2);
    EXPECT_EQ(pacer.interval(), step);
    frame(FramePacer::pointerSettleTime);
    EXPECT_EQ(pacer.interval(), FramePacer::restingInterval);
}

TEST_F(FramePacerTest, ReportedMotionQuickensFramesAtOnceAndIsReadNext) {
    settle();
    const int reads = desktop.reads;
    desktop.pointerAt = {900, 100};
    // No plan() comes between the report and the check: the report alone shortens the interval. It
    // also makes the next pointer() read afresh instead of returning the remembered place.
    pacer.pointerMoved(now);
    EXPECT_EQ(pacer.interval(), step);
    now += step;
    EXPECT_EQ(pacer.pointer(desktop, now), (Point{900, 100}));
    EXPECT_EQ(desktop.reads, reads + 1);
}

TEST_F(FramePacerTest, AStillPointerIsReadOnlyNowAndThenWhileMotionIsWatched) {
    settle();
    const int reads = desktop.reads;
    const int steps = int(2 / step);
    for (int i = 0; i < steps; ++i)
        pacer.pointer(desktop, now += step);
    // Two seconds: a read every fallback interval, give or take one.
    EXPECT_NEAR(desktop.reads - reads, 2 / FramePacer::fallbackPollInterval, 1);
    EXPECT_GE(desktop.watches, 1);
}

TEST_F(FramePacerTest, WhileThePointerMovesItIsReadEveryStep) {
    settle();
    desktop.pointerAt.x += 10;
    // Reported only once; after that the new places found by the reads keep the pointer counted as
    // moving.
    pacer.pointerMoved(now);
    const int reads = desktop.reads;
    for (int i = 0; i < 10; ++i) {
        desktop.pointerAt.x += 3;
        pacer.pointer(desktop, now += step);
    }
    EXPECT_EQ(desktop.reads - reads, 10);
}

TEST_F(FramePacerTest, ADesktopThatCannotTellOfMotionIsReadEveryStep) {
    FakeDesktop blind;
    for (int i = 0; i < 100; ++i) {
        // Jumps between 200 and 100 at each step, so a remembered place would be wrong at once.
        blind.pointerAt.x = i % 2 ? 100 : 200;
        now += step;
        ASSERT_EQ(pacer.pointer(blind, now), blind.pointerAt);
    }
}

// The pointer moves, the frame asks ahead, the pointer moves on, and the next frame comes.
struct AskAheadCase {
    const char* name;
    bool asksAhead;
    bool answerComes;
    double nextFrameAfter;
    bool answerTaken; // else the next frame reads the pointer itself
};

class FramePacerAskAhead : public FramePacerTest,
                           public testing::WithParamInterface<AskAheadCase> {};

// The two places tell where the result came from: 900 is what the desktop answered ahead, 950 what
// a fresh read finds. An answer that is taken saves the read, so the count stays; otherwise it
// rises by one.
TEST_P(FramePacerAskAhead, TheNextFrameTakesAnAnswerThatCameInTimeElseReads) {
    const AskAheadCase& c = GetParam();
    settle();
    desktop.asksAhead = c.asksAhead;
    desktop.answerComes = c.answerComes;
    const Point asked{900, 100};
    const Point movedOn{950, 100};
    desktop.pointerAt = asked;
    // The pointer has to count as moving first, since a still one is not asked about ahead.
    pacer.pointerMoved(now);
    frame(step);
    pacer.askAhead(desktop, now);
    EXPECT_EQ(desktop.asks, c.asksAhead ? 1 : 0);
    desktop.pointerAt = movedOn;
    const int reads = desktop.reads;
    now += c.nextFrameAfter;
    EXPECT_EQ(pacer.pointer(desktop, now), c.answerTaken ? asked : movedOn);
    EXPECT_EQ(desktop.reads - reads, c.answerTaken ? 0 : 1);
}

// answerLifetime is tried from both sides: lateFrame comes half a step before its end and takes
// the answer, answerTooOld a whole step after it and has to read.
INSTANTIATE_TEST_SUITE_P(
    Cases, FramePacerAskAhead,
    testing::Values(AskAheadCase{.name = "answerCame",
                                 .asksAhead = true,
                                 .answerComes = true,
                                 .nextFrameAfter = step,
                                 .answerTaken = true},
                    AskAheadCase{.name = "lateFrame",
                                 .asksAhead = true,
                                 .answerComes = true,
                                 .nextFrameAfter = FramePacer::answerLifetime - step / 2,
                                 .answerTaken = true},
                    AskAheadCase{.name = "answerNotYetCome",
                                 .asksAhead = true,
                                 .answerComes = false,
                                 .nextFrameAfter = step,
                                 .answerTaken = false},
                    AskAheadCase{.name = "answerTooOld",
                                 .asksAhead = true,
                                 .answerComes = true,
                                 .nextFrameAfter = FramePacer::answerLifetime + step,
                                 .answerTaken = false},
                    AskAheadCase{.name = "desktopCannotAsk",
                                 .asksAhead = false,
                                 .answerComes = true,
                                 .nextFrameAfter = step,
                                 .answerTaken = false}),
    test::caseName);

TEST_F(FramePacerTest, AStillPointerIsNotAskedAhead) {
    desktop.asksAhead = true;
    settle();
    const int asks = desktop.asks;
    for (int i = 0; i < 10; ++i) {
        frame(pacer.interval());
        pacer.askAhead(desktop, now);
    }
    EXPECT_EQ(desktop.asks, asks);
}

// The first frame has no answer waiting and reads; the other nine take the one asked for by the
// frame before, 3 points behind the pointer. These answers still differ from one another, so the
// pointer goes on counting as moving.
TEST_F(FramePacerTest, WhileThePointerMovesEachFrameTakesTheAnswerAskedAtTheLastOne) {
    desktop.asksAhead = true;
    settle();
    pacer.pointerMoved(now);
    const int reads = desktop.reads;
    for (int i = 0; i < 10; ++i) {
        desktop.pointerAt.x += 3;
        frame(step);
        pacer.askAhead(desktop, now);
    }
    EXPECT_EQ(desktop.reads - reads, 1) << "only the first frame after the news reads";
    EXPECT_EQ(desktop.asks, 10);
}

TEST_F(FramePacerTest, AFrameStandsForItsIntervalPlusTheStallAllowanceOfQuickFrames) {
    EXPECT_DOUBLE_EQ(pacer.catchUpLimit(0.05), 0.05);
    settle();
    // The limit is interval - step + allowance. For quick frames the first two cancel and 0.05 is
    // left, while a resting frame may also stand for the extra time it was told to wait.
    EXPECT_DOUBLE_EQ(pacer.catchUpLimit(0.05), FramePacer::restingInterval - step + 0.05);
    pacer.pointerMoved(now);
    EXPECT_DOUBLE_EQ(pacer.catchUpLimit(0.05), FramePacer::restingInterval - step + 0.05)
        << "the frame that was asked to wait long may still stand for that long";
}

} // namespace
} // namespace mewlark
