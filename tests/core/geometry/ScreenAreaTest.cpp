#include "geometry/ScreenArea.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

// A 1920 x 1080 main screen with a 1280 x 1024 one to its right, bottoms aligned.
const ScreenArea twoScreens{{Rect{{0, 0}, {1920, 1080}}, Rect{{1920, 0}, {1280, 1024}}}};

struct NearestCase {
    const char* name;
    Point from;
    Point nearest;
};

const NearestCase nearestCases[] = {
    {"on the main screen stays", {500, 400}, {500, 400}},
    {"on the second screen stays", {3000, 1000}, {3000, 1000}},
    {"far below and to the left", {-2526, -1080}, {0, 0}},
    {"left of the main screen", {-300, 500}, {0, 500}},
    {"above the second screen goes down onto it", {2500, 1060}, {2500, 1024}},
    {"above the gap's corner goes to the taller screen", {1925, 1070}, {1920, 1070}},
    {"far right", {5000, 500}, {3200, 500}},
};

TEST(ScreenArea, MovesAPointInToTheNearestPlaceOnAScreen) {
    for (const auto& c : nearestCases)
        EXPECT_EQ(twoScreens.nearestTo(c.from), c.nearest) << c.name;
}

TEST(ScreenArea, WithNoScreensKnownLeavesThePointAlone) {
    EXPECT_EQ(ScreenArea{}.nearestTo({-5000, 9000}), (Point{-5000, 9000}));
}

} // namespace
} // namespace mewlark
