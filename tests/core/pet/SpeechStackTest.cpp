#include "pet/SpeechStack.h"

#include <gtest/gtest.h>
#include <random>

namespace mewlark {
namespace {

Particle shownLine(double y, double size, double rise = 14) {
    Particle line;
    line.offset = {0, y};
    line.vel = {0, rise};
    line.size = size;
    line.speech = true;
    return line;
}

// The ink of a line at `y`: a quarter of its size below the baseline, its size above, and a gap
// of 2 between lines.
bool clearOf(const Particle& shown, double y, double size) {
    constexpr double rounding = 1e-9;
    return y - 0.25 * size >= shown.offset.y + shown.size + 2 - rounding ||
           shown.offset.y - 0.25 * shown.size >= y + size + 2 - rounding;
}

// Found by a soak of the controller: moved above the shown line, the new one came out a hair
// inside it, and was moved to the same place for ever.
TEST(SpeechStack, ALineWhoseMoveRoundsIntoTheOneBelowIsPlacedAboveIt) {
    const std::vector<Particle> shown{shownLine(107.34441325848259, 15)};
    const SpeechStack::Place place = SpeechStack::clear(shown, 107.34441325848259, 15, 14);
    EXPECT_NEAR(place.y, 107.34441325848259 + 15 + 2 + 0.25 * 15, 1e-9);
    EXPECT_TRUE(clearOf(shown[0], place.y, 15));
}

TEST(SpeechStack, RandomPlacementsEndClearOfEveryShownLineAndRiseWithThoseTheyPass) {
    std::mt19937_64 random(20270103);
    std::uniform_real_distribution<double> height(0, 400);
    std::uniform_real_distribution<double> size(15, 24);
    std::uniform_real_distribution<double> rise(0, 40);
    std::uniform_int_distribution<int> count(1, 5);
    std::vector<Particle> shown;
    for (int round = 0; round < 2'000'000; ++round) {
        shown.clear();
        const int lines = count(random);
        for (int i = 0; i < lines; ++i)
            shown.push_back(shownLine(height(random), size(random), rise(random)));
        // Wanted where one of them shows, as speech said in quick succession is.
        const double wanted = shown[round % lines].offset.y;
        const double newSize = size(random);
        const SpeechStack::Place place = SpeechStack::clear(shown, wanted, newSize, 14);
        ASSERT_GE(place.y, wanted);
        for (const Particle& line : shown) {
            ASSERT_TRUE(clearOf(line, place.y, newSize))
                << "round " << round << ": at " << place.y << " over a line at " << line.offset.y;
            if (!clearOf(line, wanted, newSize)) {
                ASSERT_GE(place.rise, line.vel.dy) << "the line below would catch it up";
            }
        }
    }
}

} // namespace
} // namespace mewlark
