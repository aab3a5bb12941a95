/*
 * Checks how a need's bar turns its value into a fill width, a percent text and an ink, for values
 * on the scale of 0 to 100 and outside it. Every row of the table runs through the same test.
 */
#include "care/panel/NeedBar.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

struct BarCase {
    const char* name;
    double value;
    // The value's share of 200, held between 8 and 200: 3 would give 6 and is raised to 8, and 130
    // stops at 200.
    double fill; // in a bar 200 wide
    const char* percent;
    Ink ink;
};

class NeedBarLook : public testing::TestWithParam<BarCase> {};

TEST_P(NeedBarLook, FillColourAndPercent) {
    const NeedBar bar{"Energy", GetParam().value, Ink::teal};
    EXPECT_DOUBLE_EQ(bar.fillWidth(200), GetParam().fill);
    EXPECT_EQ(bar.percent(), GetParam().percent);
    // Chosen from the exact value and not the rounded text: 29.5 reads 30% but is red, while 30 is
    // teal.
    EXPECT_EQ(bar.fillInk(), GetParam().ink);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NeedBarLook,
    testing::Values(
        BarCase{.name = "empty", .value = 0, .fill = 8, .percent = "0%", .ink = Ink::red},
        BarCase{.name = "sliverKeepsTheMinimum",
                .value = 3,
                .fill = 8,
                .percent = "3%",
                .ink = Ink::red},
        BarCase{
            .name = "halfRoundsUp", .value = 29.5, .fill = 59, .percent = "30%", .ink = Ink::red},
        BarCase{.name = "justBelowHalf",
                .value = 44.49,
                .fill = 88.98,
                .percent = "44%",
                .ink = Ink::teal},
        BarCase{
            .name = "atTheThreshold", .value = 30, .fill = 60, .percent = "30%", .ink = Ink::teal},
        BarCase{.name = "full", .value = 100, .fill = 200, .percent = "100%", .ink = Ink::teal},
        BarCase{.name = "fileValueAboveTheTop",
                .value = 130,
                .fill = 200,
                .percent = "130%",
                .ink = Ink::teal},
        BarCase{.name = "fileValueBelowZero",
                .value = -2.5,
                .fill = 8,
                .percent = "-3%",
                .ink = Ink::red}),
    test::caseName);

} // namespace
} // namespace mewlark
