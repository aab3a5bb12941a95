/*
 * Checks how the list of possible scenes is built from the pet's temptations and how scenes are
 * turned into names and back. A scene is either an activity or zoomies, which stands apart from
 * the activities and is also what an unknown name becomes.
 */
#include "director/Scene.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace mewlark {
namespace {

using namespace test;
using enum Activity;
using Scenes::zoomies;

// Temptations left out of a case keep their defaults, which describe a cat with no extras, tree or
// messes.
struct CandidatesCase {
    const char* name;
    Scenes::Temptations temptations;
    std::vector<Scene> expected;
};

class SceneCandidates : public testing::TestWithParam<CandidatesCase> {};

// The lists are compared in order and with their repeats, because a scene is picked by its place:
// an entry listed twice, as bark is for the dog, is chosen twice as often.
TEST_P(SceneCandidates, ListEachSceneAsOftenAsItIsToBeChosen) {
    EXPECT_EQ(Scenes::candidates(GetParam().temptations), GetParam().expected);
}

// Three messes change nothing, while four cut the list down to the scenes that leave no mess, even
// when the extras and the tree would lengthen it.
INSTANTIATE_TEST_SUITE_P(
    , SceneCandidates,
    testing::Values(
        CandidatesCase{.name = "cat", .temptations = {}, .expected = {knockGlass, toilet, zoomies}},
        CandidatesCase{.name = "catWithThreeMesses",
                       .temptations = {.messes = 3},
                       .expected = {knockGlass, toilet, zoomies}},
        CandidatesCase{.name = "catWithMoreMischief",
                       .temptations = {.moreMischief = true},
                       .expected = {knockGlass, toilet, zoomies, knockPen, knockPlant, shredRoll}},
        CandidatesCase{
            .name = "catAtTheTree",
            .temptations = {.moreMischief = true, .christmasTree = true},
            .expected = {knockGlass, toilet, zoomies, knockPen, knockPlant, shredRoll, batBauble}},
        CandidatesCase{.name = "catAmongFourMesses",
                       .temptations = {.moreMischief = true, .christmasTree = true, .messes = 4},
                       .expected = {zoomies}},
        CandidatesCase{.name = "dog",
                       .temptations = {.dog = true},
                       .expected = {tailChase, chew, dig, toilet, zoomies}},
        CandidatesCase{
            .name = "dogWithMoreMischiefBarksTwiceAsOften",
            .temptations = {.dog = true, .moreMischief = true},
            .expected = {tailChase, chew, dig, toilet, zoomies, shredRoll, stealSock, bark, bark}},
        CandidatesCase{.name = "dogAtTheTree",
                       .temptations = {.dog = true, .christmasTree = true},
                       .expected = {tailChase, chew, dig, toilet, zoomies, unwrap}},
        CandidatesCase{
            .name = "dogAmongFourMesses",
            .temptations = {.dog = true, .moreMischief = true, .christmasTree = true, .messes = 4},
            .expected = {tailChase, zoomies}}),
    caseName);

struct NameCase {
    const char* name;
    const char* text;
    Scene expected;
};

class SceneNames : public testing::TestWithParam<NameCase> {};

// The match is exact, case included. Eating has a name as an activity but is refused here, because
// it is no mischief.
TEST_P(SceneNames, PickTheSceneOfTheSameNameElseZoomies) {
    EXPECT_EQ(Scenes::named(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    , SceneNames,
    testing::Values(NameCase{.name = "knockGlass", .text = "knockGlass", .expected = knockGlass},
                    NameCase{.name = "stealSock", .text = "stealSock", .expected = stealSock},
                    NameCase{.name = "unwrap", .text = "unwrap", .expected = unwrap},
                    NameCase{.name = "otherCase", .text = "KnockGlass", .expected = zoomies},
                    NameCase{.name = "eatingIsNoScene", .text = "eat", .expected = zoomies},
                    NameCase{.name = "empty", .text = "", .expected = zoomies},
                    NameCase{.name = "zoomies", .text = "zoomies", .expected = zoomies}),
    caseName);

TEST(SceneNameText, EveryActivityButEatingRoundTrips) {
    // Starts at 1 to pass over eating, whose name would come back as zoomies.
    for (int i = 1; i <= int(unwrap); ++i)
        EXPECT_EQ(Scenes::named(Scenes::name(Activity(i))), Activity(i));
    EXPECT_EQ(Scenes::name(zoomies), "zoomies");
}

} // namespace
} // namespace mewlark
