/*
 * Checks the mapping between poses and image file stems, and which poses a pack has to supply. One
 * table gives each pose its stem and whether it is required, and the same row drives the lookup in
 * both directions and the counts in Poses::all and Poses::required. A stem outside the table must
 * give no pose.
 */
#include "packs/Pose.h"

#include "CaseName.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

// Every pose, named by its image file stem.
struct PoseCase {
    const char* name;
    // Pose::caught goes with the stem catch, because catch is a C++ keyword and cannot name an
    // enumerator.
    Pose pose;
    bool required;
};

class PoseFiles : public testing::TestWithParam<PoseCase> {};

TEST_P(PoseFiles, FileStemAndWhetherEveryPackMustDrawIt) {
    const PoseCase& c = GetParam();
    EXPECT_EQ(Poses::rawValue(c.pose), c.name);
    EXPECT_EQ(Poses::fromRawValue(c.name), c.pose);
    // Counting instead of searching also finds a pose that is listed twice.
    EXPECT_EQ(std::ranges::count(Poses::required, c.pose), c.required ? 1 : 0);
    EXPECT_EQ(std::ranges::count(Poses::all, c.pose), 1);
}

INSTANTIATE_TEST_SUITE_P(
    , PoseFiles,
    testing::Values(PoseCase{.name = "idle", .pose = Pose::idle, .required = true},
                    PoseCase{.name = "walk", .pose = Pose::walk, .required = true},
                    PoseCase{.name = "run", .pose = Pose::run, .required = true},
                    PoseCase{.name = "pounce", .pose = Pose::pounce, .required = true},
                    PoseCase{.name = "boop", .pose = Pose::boop, .required = true},
                    PoseCase{.name = "watch", .pose = Pose::watch, .required = true},
                    PoseCase{.name = "sleep", .pose = Pose::sleep, .required = true},
                    PoseCase{.name = "catch", .pose = Pose::caught, .required = true},
                    PoseCase{.name = "eat", .pose = Pose::eat, .required = false},
                    PoseCase{.name = "squat", .pose = Pose::squat, .required = false}),
    test::caseName);

// An enumerator's name is no substitute for the stem, and letter case matters.
TEST(Poses, AnUnknownStemIsNoPose) {
    EXPECT_FALSE(Poses::fromRawValue("caught"));
    EXPECT_FALSE(Poses::fromRawValue("Idle"));
}

} // namespace
} // namespace mewlark
