/*
 * Checks how a need bar turns a raw value into a fill width, a percent text and an ink. The cases
 * sit on and around the limits, and also cover values outside 0 to 100.
 */
#include "care/panel/NeedBar.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

struct BarCase : test::NamedCase {
    double value;
    double fill; // in a bar 200 wide
    const char* percent;
    Ink ink;
};

class NeedBarLook : public testing::TestWithParam<BarCase> {};

TEST_P(NeedBarLook, FillColourAndPercent) {
    const NeedBar bar{"Energy", GetParam().value, Ink::teal};
    EXPECT_DOUBLE_EQ(bar.fillWidth(200), GetParam().fill);
    EXPECT_EQ(bar.percent(), GetParam().percent);
    EXPECT_EQ(bar.fillInk(), GetParam().ink);
}

// The fill is 2 points per unit here, held between 8 and 200, while the text rounds halves away
// from zero and is not held. The ink goes by the unrounded value: 29.5 reads 30% but is still red.
INSTANTIATE_TEST_SUITE_P(Values, NeedBarLook,
                         testing::Values(BarCase{"empty", 0, 8, "0%", Ink::red},
                                         BarCase{"sliverKeepsTheMinimum", 3, 8, "3%", Ink::red},
                                         BarCase{"halfRoundsUp", 29.5, 59, "30%", Ink::red},
                                         BarCase{"justBelowHalf", 44.49, 88.98, "44%", Ink::teal},
                                         BarCase{"atTheThreshold", 30, 60, "30%", Ink::teal},
                                         BarCase{"full", 100, 200, "100%", Ink::teal},
                                         BarCase{"fileValueAboveTheTop", 130, 200, "130%",
                                                 Ink::teal},
                                         BarCase{"fileValueBelowZero", -2.5, 8, "-3%", Ink::red}),
                         test::caseName);

} // namespace
} // namespace mewlark
