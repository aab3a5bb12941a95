/*
 * Pins the colour behind each listed ink. Primary and secondary must give no fixed colour, which
 * leaves the choice to the desktop; the others must match their red, green and blue parts exactly.
 */
#include "care/panel/PanelParts.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

TEST(PanelParts, EachInkHasItsFixedColourOrTheDesktops) {
    const std::pair<Ink, std::optional<Color>> table[] = {{Ink::primary, std::nullopt},
                                                          {Ink::secondary, std::nullopt},
                                                          {Ink::orange, Color{1.0, 0.584, 0.0}},
                                                          {Ink::pink, Color{1.0, 0.176, 0.333}},
                                                          {Ink::teal, Color{0.188, 0.690, 0.780}},
                                                          {Ink::purple, Color{0.686, 0.322, 0.871}},
                                                          {Ink::green, Color{0.204, 0.780, 0.349}},
                                                          {Ink::red, Color{1.0, 0.231, 0.188}}};
    // The ink's number is added to the failure message, since the loop runs many rows through one
    // expectation.
    for (const auto& [ink, colour] : table)
        EXPECT_EQ(fixedColour(ink), colour) << int(ink);
}

} // namespace
} // namespace mewlark
