/*
 * Checks how two sources of the pointer's position, X11 readings and reports from the desktop
 * side, are merged into one, and how desktop coordinates become the app's. `received` stores a
 * report with its time; `pointer` takes the current X11 reading and answers with whichever source
 * leads; `speaking` answers only while the last report is younger than `PointerFeed::silence`.
 * Times are plain seconds passed in by the caller, so no test waits. Layouts are checked on their
 * own too, with far-off and huge positions that must still land on a screen.
 */
#include "platform/wayland/PointerFeed.h"
#include "CaseName.h"
#include "GeometryPrinting.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace mewlark {
namespace {

TEST(PointerFeed, TheX11ReadingStandsUntilTheDesktopSpeaks) {
    PointerFeed feed;
    EXPECT_EQ(feed.pointer({10, 20}, 0), (Point{10, 20}));
    EXPECT_EQ(feed.pointer({30, 40}, 5), (Point{30, 40}));
}

TEST(PointerFeed, TheDesktopsPositionWinsOverAStaleX11Reading) {
    PointerFeed feed;
    feed.pointer({640, 400}, 0);
    feed.received({1279, 799}, 1);
    EXPECT_EQ(feed.pointer({640, 400}, 1), (Point{1279, 799}));
    // A still pointer sends nothing: its last position stays, however long the silence.
    EXPECT_EQ(feed.pointer({640, 400}, 60), (Point{1279, 799}));
}

TEST(PointerFeed, TheNewestPositionWins) {
    PointerFeed feed;
    feed.received({1, 1}, 1.000);
    feed.received({2, 2}, 1.004);
    feed.received({3, 3}, 1.008);
    EXPECT_EQ(feed.pointer({0, 0}, 1.016), (Point{3, 3}));
    feed.received({4, 4}, 1.020);
    EXPECT_EQ(feed.pointer({0, 0}, 1.033), (Point{4, 4}));
}

TEST(PointerFeed, PositionsThatAreNotNumbersAreIgnored) {
    PointerFeed feed;
    feed.received({5, 5}, 0);
    // A NaN or infinity in either coordinate drops the whole report: the finite 1 beside it is not
    // taken, and {5, 5} stays.
    feed.received({std::nan(""), 1}, 0.1);
    feed.received({1, INFINITY}, 0.1);
    EXPECT_EQ(feed.pointer({0, 0}, 0.2), (Point{5, 5}));
}

// Both sources see a move over an X11 window; only X11 sees one when the desktop side is gone.
struct FallbackCase {
    const char* name;
    double x11MovesAt;
    bool x11Wins;
};

class PointerFeedFallback : public testing::TestWithParam<FallbackCase> {};

TEST_P(PointerFeedFallback, X11TakesOverOnlyWhenItMovesWhileTheDesktopIsSilent) {
    PointerFeed feed;
    feed.pointer({100, 100}, 0);
    feed.received({500, 500}, 10);
    // This reading at 10 gives X11 a starting point taken since the report. Without it the next
    // reading would have nothing newer than the one at 0 to be compared with, and would count as a
    // starting point instead of a move.
    feed.pointer({100, 100}, 10);
    const Point x11{200, 200};
    const Point read = feed.pointer(x11, GetParam().x11MovesAt);
    EXPECT_EQ(read, GetParam().x11Wins ? x11 : (Point{500, 500}));
    // Once taken over, X11 keeps the lead until the desktop speaks again.
    if (GetParam().x11Wins) {
        EXPECT_EQ(feed.pointer(x11, GetParam().x11MovesAt + 30), x11);
        feed.received({600, 600}, GetParam().x11MovesAt + 31);
        EXPECT_EQ(feed.pointer(x11, GetParam().x11MovesAt + 31), (Point{600, 600}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerFeedFallback,
    testing::Values(FallbackCase{.name = "sameFrame", .x11MovesAt = 10, .x11Wins = false},
                    FallbackCase{.name = "lateX11Reading",
                                 .x11MovesAt = 10 + PointerFeed::silence / 2,
                                 .x11Wins = false},
                    FallbackCase{.name = "desktopSideGone",
                                 .x11MovesAt = 10 + PointerFeed::silence * 2,
                                 .x11Wins = true},
                    FallbackCase{.name = "muchLater", .x11MovesAt = 600, .x11Wins = true}),
    test::caseName);

struct SpeakingCase {
    const char* name;
    double lastReportAgo; // negative: never reported
    bool speaking;
};

class PointerFeedSpeaking : public testing::TestWithParam<SpeakingCase> {};

TEST_P(PointerFeedSpeaking, TheDesktopSpeaksForASilenceAfterEachReport) {
    PointerFeed feed;
    const double now = 100;
    if (GetParam().lastReportAgo >= 0)
        feed.received({500, 500}, now - GetParam().lastReportAgo);
    const std::optional<Point> told = feed.speaking(now);
    EXPECT_EQ(told.has_value(), GetParam().speaking);
    if (told) {
        EXPECT_EQ(*told, (Point{500, 500}));
    }
}

// The limit is exclusive: 0.99 of a silence after the report the desktop still speaks, at a full
// silence it no longer does.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerFeedSpeaking,
    testing::Values(
        SpeakingCase{.name = "neverReported", .lastReportAgo = -1, .speaking = false},
        SpeakingCase{.name = "thisFrame", .lastReportAgo = 0, .speaking = true},
        SpeakingCase{.name = "aFrameAgo", .lastReportAgo = 1.0 / 60, .speaking = true},
        SpeakingCase{.name = "almostASilence",
                     .lastReportAgo = PointerFeed::silence * 0.99,
                     .speaking = true},
        SpeakingCase{.name = "aSilence", .lastReportAgo = PointerFeed::silence, .speaking = false},
        SpeakingCase{.name = "longAgo", .lastReportAgo = 60, .speaking = false}),
    test::caseName);

TEST(PointerFeed, AnX11ReadingFromBeforeTheDesktopSpokeIsNoMoveOnceItFallsSilent) {
    PointerFeed feed;
    EXPECT_EQ(feed.pointer({100, 100}, 0), (Point{100, 100}));
    feed.received({900, 500}, 1);
    // The pointer crossed an X11 window on its way; X11 was not read while the desktop spoke.
    ASSERT_TRUE(feed.speaking(1.5));
    // {300, 300} differs from the {100, 100} read at 0, but that reading is older than the report,
    // so the difference says nothing about a move during the silence. The new reading only becomes
    // the starting point, and the step to {310, 300} below is the first real move.
    EXPECT_EQ(feed.pointer({300, 300}, 1 + PointerFeed::silence * 3), (Point{900, 500}));
    // Only a move that X11 sees from then on makes it take over.
    EXPECT_EQ(feed.pointer({310, 300}, 1 + PointerFeed::silence * 4), (Point{310, 300}));
}

TEST(PointerFeed, PositionsAreMappedThroughTheLayoutWhenRead) {
    PointerFeed feed;
    feed.received({100, 100}, 0);
    // The layout arrives after the report and still applies, so the feed has to keep the raw
    // position: 100 of 1000 desktop units maps to 50 of 500.
    feed.setLayout(DesktopLayout({ScreenPlacement{{{0, 0}, {1000, 1000}}, {{0, 0}, {500, 500}}}}));
    EXPECT_EQ(feed.pointer({0, 0}, 0), (Point{50, 50}));
    EXPECT_EQ(feed.speaking(0), (Point{50, 50}));
}

TEST(PointerFeed, X11ReadingsAreMappedThroughTheLayoutToo) {
    PointerFeed feed;
    feed.setLayout(DesktopLayout({ScreenPlacement{{{0, 0}, {1000, 1000}}, {{0, 0}, {500, 500}}}}));
    EXPECT_EQ(feed.pointer({200, 200}, 0), (Point{100, 100}));
}

// Two screens side by side, the second at scale 2 for the app (Qt counts half its pixels).
const DesktopLayout twoScreensAndAScale({
    ScreenPlacement{{{0, 0}, {1280, 800}}, {{0, 0}, {1280, 800}}},
    ScreenPlacement{{{1280, 0}, {2560, 1600}}, {{1280, 0}, {1280, 800}}},
});

struct LayoutCase {
    const char* name;
    Point desktop;
    Point app;
};

class DesktopLayoutMapping : public testing::TestWithParam<LayoutCase> {};

TEST_P(DesktopLayoutMapping, MapsScreenByScreen) {
    EXPECT_EQ(twoScreensAndAScale.toApp(GetParam().desktop), GetParam().app);
}

// On the second screen 1000 units from its left edge become 1000 * 1280 / 2560 = 500. Points off
// the screens are pulled to the nearest edge, so a y of 900 under the first screen becomes 800. At
// 1e155 a squared distance overflows to infinity and the distances to both screens round to the
// same number, so neither can choose the screen by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopLayoutMapping,
    testing::Values(
        LayoutCase{.name = "firstScreen", .desktop = {640, 400}, .app = {640, 400}},
        LayoutCase{.name = "firstScreensCorner", .desktop = {1279, 799}, .app = {1279, 799}},
        LayoutCase{.name = "secondScreensOrigin", .desktop = {1280, 0}, .app = {1280, 0}},
        LayoutCase{
            .name = "secondScreenScaled", .desktop = {1280 + 1000, 1200}, .app = {1280 + 500, 600}},
        LayoutCase{.name = "belowTheFirstScreen", .desktop = {640, 900}, .app = {640, 800}},
        LayoutCase{.name = "leftOfEverything", .desktop = {-50, 300}, .app = {0, 300}},
        LayoutCase{.name = "farBeyondTheSecond", .desktop = {1e155, 1e155}, .app = {2560, 800}},
        LayoutCase{.name = "asFarAsADoubleGoes", .desktop = {-1e308, 1e308}, .app = {0, 800}}),
    test::caseName);

// Whatever finite position the desktop side sends, the pet is sent to a place on a screen.
TEST(DesktopLayout, AnyFinitePositionLandsOnAScreen) {
    const double max = std::numeric_limits<double>::max();
    // 1.3e154 squared, about 1.69e308, still fits in a double, but the sum of two such squares
    // does not; 1e155 squared overflows by itself.
    const double magnitudes[] = {0, 1e-300, 1, 5000, 1e150, 1.3e154, 1e155, 1e200, 1e308, max};
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> pick(0, std::size(magnitudes) - 1);
    std::uniform_real_distribution<double> factor(-1, 1);
    for (int i = 0; i < 100'000; ++i) {
        const Point desktop{magnitudes[pick(random)] * factor(random),
                            magnitudes[pick(random)] * factor(random)};
        const Point app = twoScreensAndAScale.toApp(desktop);
        // One rectangle is enough for the check because in app coordinates both screens are 800
        // high and meet at 1280 with no gap.
        ASSERT_TRUE(app.x >= 0 && app.x <= 2560 && app.y >= 0 && app.y <= 800)
            << desktop.x << ", " << desktop.y << " went to " << app.x << ", " << app.y;
    }
}

// A window's frame takes the scale of the screen under its centre and is not cut to the screens.
TEST(DesktopLayout, FramesTakeTheScaleOfTheScreenUnderTheirCentre) {
    EXPECT_EQ(twoScreensAndAScale.frameToApp(Rect{{-20, 100}, {400, 300}}),
              (Rect{{-20, 100}, {400, 300}}));
    // The centre is at 1180 + 500 = 1680, on the second screen, so the frame halves from that
    // screen's left edge: 1280 + (1180 - 1280) / 2 = 1230, even though it begins on the first.
    EXPECT_EQ(twoScreensAndAScale.frameToApp(Rect{{1180, 200}, {1000, 400}}),
              (Rect{{1230, 100}, {500, 200}}));
}

TEST(DesktopLayout, WithoutScreensTheCoordinatesAreTakenAsTheSame) {
    EXPECT_EQ(DesktopLayout().toApp({-3, 7}), (Point{-3, 7}));
}

} // namespace
} // namespace mewlark
