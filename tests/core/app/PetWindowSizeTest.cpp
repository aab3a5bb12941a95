#include "app/PetWindowSize.h"

#include "CaseName.h"
#include "GeometryPrinting.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace mewlark {

void PrintTo(const WindowReach& r, std::ostream* out) {
    *out << "half width " << r.halfWidth << ", below " << r.below << ", above " << r.above;
}

namespace {

// What is drawn around the feet: a 124 x 90 body standing on them (with its margin of 2), topped
// at `top`; further things widen or lower it.
Rect body(double top = 92, double halfWidth = 62, double bottom = 2) {
    return {{-halfWidth, -bottom}, {2 * halfWidth, top + bottom}};
}

// The body at rest: 62 out, a step to spare makes 72; 92 up makes 104; the bottom stays 40.
constexpr WindowReach rest{72, 40, 104};

struct Frame {
    Rect drawn;
    double at;
    WindowReach reach;
};

struct SizeCase {
    const char* name;
    Rect start;
    std::vector<Frame> frames;
};

class PetWindowSizing : public testing::TestWithParam<SizeCase> {};

TEST_P(PetWindowSizing, FollowsWhatIsDrawn) {
    PetWindowSize size(40);
    size.reset(GetParam().start, 0);
    WindowReach before = size.reach();
    for (const Frame& frame : GetParam().frames) {
        const bool changed = size.fit(frame.drawn, frame.at);
        EXPECT_EQ(size.reach(), frame.reach) << "at " << frame.at;
        EXPECT_EQ(changed, !(frame.reach == before)) << "at " << frame.at;
        before = size.reach();
    }
}

INSTANTIATE_TEST_SUITE_P(
    PetWindowSize, PetWindowSizing,
    testing::Values(
        SizeCase{.name = "aRestingBodyKeepsItsSize",
                 .start = body(),
                 .frames = {{body(), 1, rest}, {body(), 6, rest}, {body(), 20, rest}}},
        SizeCase{.name = "nothingDrawnLeavesAStepAboveTheBottom",
                 .start = {},
                 .frames = {{{}, 1, {8, 40, 8}}}},
        // Breathing takes the head across a step every 2.4 s: the window grows once and stays.
        SizeCase{.name = "aBreathAcrossAStepGrowsOnceAndStays",
                 .start = body(),
                 .frames = {{body(96.5), 1, {72, 40, 112}},
                            {body(92), 3, {72, 40, 112}},
                            {body(96.5), 5.5, {72, 40, 112}},
                            {body(92), 8, {72, 40, 112}},
                            {body(96.5), 10.4, {72, 40, 112}},
                            {body(92), 12, {72, 40, 112}}}},
        SizeCase{.name = "heartsRaiseTheTopAtOnceAndItComesDownAWhileAfterThem",
                 .start = body(),
                 .frames = {{body(230), 1, {72, 40, 240}},
                            {body(230), 2.2, {72, 40, 240}},
                            {body(), 2.3, {72, 40, 240}},
                            {body(), 7.1, {72, 40, 240}},
                            {body(), 7.25, rest}}},
        SizeCase{.name = "aBubbleToOneSideWidensBothSides",
                 .start = body(),
                 .frames = {{{{-62, -2}, {212, 150}}, 1, {160, 40, 160}}}},
        SizeCase{.name = "aDeepTiltLowersTheBottom",
                 .start = body(),
                 .frames = {{body(95, 80, 45), 1, {88, 56, 104}}, {body(), 6, rest}}},
        // The top was last used to the full at 1: at 6.1 it comes down to the bubble's height,
        // the most used since, and only a while later to the body's.
        SizeCase{.name = "comesDownOnceAWhileToTheMostUsedOverIt",
                 .start = body(),
                 .frames = {{body(230), 1, {72, 40, 240}},
                            {body(150), 2, {72, 40, 240}},
                            {body(), 3, {72, 40, 240}},
                            {body(), 6.1, {72, 40, 160}},
                            {body(), 8, {72, 40, 160}},
                            {body(), 11, {72, 40, 160}},
                            {body(), 11.2, rest}}},
        SizeCase{.name = "eachSideComesDownOnItsOwn",
                 .start = body(),
                 .frames = {{body(230), 1, {72, 40, 240}},
                            {body(92, 80), 4, {88, 40, 240}},
                            {body(), 6, {88, 40, 104}},
                            {body(), 8.9, {88, 40, 104}},
                            {body(), 9, rest}}}),
    test::caseName);

TEST(PetWindowSize, ANewStartForgetsTheOldSize) {
    PetWindowSize size(40);
    size.reset(body(230), 0);
    size.reset(body(40, 30), 1);
    EXPECT_EQ(size.reach(), (WindowReach{40, 40, 48}));
}

} // namespace
} // namespace mewlark
