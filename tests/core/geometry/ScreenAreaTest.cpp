/*
 * Checks how a point is moved onto the nearest screen and how a resting spot is kept inside the
 * work area of the screen that holds the pointer. Two tables of cases run against two constant
 * layouts, where the second list of rectangles gives the work areas in the order of the screens.
 * Single tests add the empty layout and the inset.
 */
#include "geometry/ScreenArea.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

// A 1920 x 1080 main screen with a 1280 x 1024 one to its right, bottoms aligned.
const ScreenArea twoScreens{{Rect{{0, 0}, {1920, 1080}}, Rect{{1920, 0}, {1280, 1024}}}, {}};

struct NearestCase {
    const char* name;
    Point from;
    Point nearest;
};

// The corner case weighs two screens: from (1925, 1070) the main one is 5 to the left, the second
// 46 down, so the main one wins. In the last case the squares exceed the largest double, so
// comparing squared distances would compare infinities.
const NearestCase nearestCases[] = {
    {"on the main screen stays", {500, 400}, {500, 400}},
    {"on the second screen stays", {3000, 1000}, {3000, 1000}},
    {"far below and to the left", {-2526, -1080}, {0, 0}},
    {"left of the main screen", {-300, 500}, {0, 500}},
    {"above the second screen goes down onto it", {2500, 1060}, {2500, 1024}},
    {"above the gap's corner goes to the taller screen", {1925, 1070}, {1920, 1070}},
    {"far right", {5000, 500}, {3200, 500}},
    {"beyond what a squared distance holds", {1e155, -1e300}, {3200, 0}},
};

TEST(ScreenArea, MovesAPointInToTheNearestPlaceOnAScreen) {
    for (const auto& c : nearestCases)
        EXPECT_EQ(twoScreens.nearestTo(c.from), c.nearest) << c.name;
}

TEST(ScreenArea, WithNoScreensKnownLeavesThePointAlone) {
    EXPECT_EQ(ScreenArea{}.nearestTo({-5000, 9000}), (Point{-5000, 9000}));
}

// The main screen has a 40-point panel at its bottom, the second a 70-point dock on its left.
const ScreenArea withPanels{{Rect{{0, 0}, {1920, 1080}}, Rect{{1920, 0}, {1280, 1024}}},
                            {Rect{{0, 40}, {1920, 1040}}, Rect{{1990, 0}, {1210, 1024}}}};

struct RestCase {
    const char* name;
    Point spot;
    Point pointer;
    Point kept;
};

// In the fourth case the spot is on the main screen but the pointer, at x 1963, is on the second,
// whose work area starts at x 1990.
const RestCase restCases[] = {
    {"beside a pointer on the panel, just above it", {900, 8}, {963, 45}, {900, 40}},
    {"beside a pointer on the dock, just right of it", {1940, 500}, {2003, 537}, {1990, 500}},
    {"already in the work area", {700, 300}, {763, 337}, {700, 300}},
    {"the pointer's screen decides, not the spot's", {1900, 8}, {1963, 45}, {1990, 8}},
    {"a pointer on no screen leaves the spot", {-500, -20}, {-437, 17}, {-500, -20}},
};

TEST(ScreenArea, KeepsARestingSpotInTheWorkAreaOfThePointersScreen) {
    for (const auto& c : restCases)
        EXPECT_EQ(withPanels.keptInWorkArea(c.spot, c.pointer), c.kept) << c.name;
}

TEST(ScreenArea, KeepsTheSpotAnInsetInFromTheWorkAreasEdges) {
    EXPECT_EQ(withPanels.keptInWorkArea({900, 8}, {963, 45}, 6), (Point{900, 46}));
    EXPECT_EQ(withPanels.keptInWorkArea({1940, 500}, {2003, 537}, 6), (Point{1996, 500}));
    // An inset of 6 on both sides needs 12, but this work area is 10 high, so y becomes its
    // middle, 90 + 5.
    const ScreenArea sliver{{Rect{{0, 0}, {100, 100}}}, {Rect{{0, 90}, {100, 10}}}};
    EXPECT_EQ(sliver.keptInWorkArea({50, 0}, {50, 95}, 6), (Point{50, 95})) << "too thin: middle";
}

} // namespace
} // namespace mewlark
