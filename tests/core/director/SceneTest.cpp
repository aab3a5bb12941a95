#include "director/Scene.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace mewlark {
namespace {

using namespace test;
using enum Activity;
using Scenes::zoomies;

struct CandidatesCase {
    const char* name;
    Scenes::Temptations temptations;
    std::vector<Scene> expected;
};
void PrintTo(const CandidatesCase& c, std::ostream* out) {
    *out << c.name;
}

class SceneCandidates : public testing::TestWithParam<CandidatesCase> {};

TEST_P(SceneCandidates, ListEachSceneAsOftenAsItIsToBeChosen) {
    EXPECT_EQ(Scenes::candidates(GetParam().temptations), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    , SceneCandidates,
    testing::Values(
        CandidatesCase{"cat", {}, {knockGlass, toilet, zoomies}},
        CandidatesCase{"catWithThreeMesses", {.messes = 3}, {knockGlass, toilet, zoomies}},
        CandidatesCase{"catWithMoreMischief",
                       {.moreMischief = true},
                       {knockGlass, toilet, zoomies, knockPen, knockPlant, shredRoll}},
        CandidatesCase{"catAtTheTree",
                       {.moreMischief = true, .christmasTree = true},
                       {knockGlass, toilet, zoomies, knockPen, knockPlant, shredRoll, batBauble}},
        CandidatesCase{"catAmongFourMesses",
                       {.moreMischief = true, .christmasTree = true, .messes = 4},
                       {zoomies}},
        CandidatesCase{"dog", {.dog = true}, {tailChase, chew, dig, toilet, zoomies}},
        CandidatesCase{"dogWithMoreMischiefBarksTwiceAsOften",
                       {.dog = true, .moreMischief = true},
                       {tailChase, chew, dig, toilet, zoomies, shredRoll, stealSock, bark, bark}},
        CandidatesCase{"dogAtTheTree",
                       {.dog = true, .christmasTree = true},
                       {tailChase, chew, dig, toilet, zoomies, unwrap}},
        CandidatesCase{"dogAmongFourMesses",
                       {.dog = true, .moreMischief = true, .christmasTree = true, .messes = 4},
                       {tailChase, zoomies}}),
    caseName);

struct NameCase {
    const char* name;
    const char* text;
    Scene expected;
};
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class SceneNames : public testing::TestWithParam<NameCase> {};

TEST_P(SceneNames, PickTheSceneOfTheSameNameElseZoomies) {
    EXPECT_EQ(Scenes::named(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, SceneNames,
                         testing::Values(NameCase{"knockGlass", "knockGlass", knockGlass},
                                         NameCase{"stealSock", "stealSock", stealSock},
                                         NameCase{"unwrap", "unwrap", unwrap},
                                         NameCase{"otherCase", "KnockGlass", zoomies},
                                         NameCase{"eatingIsNoScene", "eat", zoomies},
                                         NameCase{"empty", "", zoomies},
                                         NameCase{"zoomies", "zoomies", zoomies}),
                         caseName);

TEST(SceneNameText, EveryActivityButEatingRoundTrips) {
    for (int i = 1; i <= int(unwrap); ++i)
        EXPECT_EQ(Scenes::named(Scenes::name(Activity(i))), Activity(i));
    EXPECT_EQ(Scenes::name(zoomies), "zoomies");
}

} // namespace
} // namespace mewlark
