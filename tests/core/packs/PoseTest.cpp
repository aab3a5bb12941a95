/*
 * Checks that each pose and its file stem map to each other, and which poses a pack must have. The
 * table is written out by hand rather than taken from the lists under test.
 */
#include "packs/Pose.h"

#include "CaseName.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

// Every pose, named by its image file stem.
struct PoseCase : test::NamedCase {
    Pose pose;
    bool required;
};

class PoseFiles : public testing::TestWithParam<PoseCase> {};

TEST_P(PoseFiles, FileStemAndWhetherEveryPackMustDrawIt) {
    const PoseCase& c = GetParam();
    EXPECT_EQ(Poses::rawValue(c.pose), c.name);
    EXPECT_EQ(Poses::fromRawValue(c.name), c.pose);
    // Counting, instead of just searching, also catches a pose that is listed twice.
    EXPECT_EQ(std::ranges::count(Poses::required, c.pose), c.required ? 1 : 0);
    EXPECT_EQ(std::ranges::count(Poses::all, c.pose), 1);
}

// The stem catch goes with Pose::caught because catch is a C++ keyword and cannot name an
// enumerator.
INSTANTIATE_TEST_SUITE_P(
    , PoseFiles,
    testing::Values(PoseCase{"idle", Pose::idle, true}, PoseCase{"walk", Pose::walk, true},
                    PoseCase{"run", Pose::run, true}, PoseCase{"pounce", Pose::pounce, true},
                    PoseCase{"boop", Pose::boop, true}, PoseCase{"watch", Pose::watch, true},
                    PoseCase{"sleep", Pose::sleep, true}, PoseCase{"catch", Pose::caught, true},
                    PoseCase{"eat", Pose::eat, false}, PoseCase{"squat", Pose::squat, false}),
    test::caseName);

TEST(Poses, AnUnknownStemIsNoPose) {
    // The enumerator's name is not a stem, and stems are matched with their letter case.
    EXPECT_FALSE(Poses::fromRawValue("caught"));
    EXPECT_FALSE(Poses::fromRawValue("Idle"));
}

} // namespace
} // namespace mewlark
