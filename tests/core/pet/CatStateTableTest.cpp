#include "CaseName.h"
#include "CatRig.h"

#include <gtest/gtest.h>
#include <ostream>

namespace mewlark {
namespace {

using test::CatRig;
using test::CatRigAccess;

// What the pet does in a state, seen from outside: each column is one rule that asks the state.
struct AllowsCase {
    const char* name;
    CatState state;
    bool busy = false;  // busy without a goal: no mischief offered, a pat only gives hearts
    bool naps = false;  // paused and with nowhere to go, it falls asleep
    bool mews = true;   // the unprompted meow comes when due
    bool turns = false; // keeps to the side of a pointer that passed it
    CatPace pace = CatPace::moving;
};

// A pet in the state for a good while, its spring at rest, the pointer beside it.
struct PetIn {
    CatRig rig;
    Cat& cat = *rig.cat;

    explicit PetIn(CatState state) {
        cat.setDown({500, 300});
        rig.pointerRestsAt(cat.pawPoint());
        cat.enter(state, 100);
        CatRigAccess::springing(cat, 0);
    }
};

class PetStateAllows : public testing::TestWithParam<AllowsCase> {};

TEST_P(PetStateAllows, EachRuleAsksTheStatesRow) {
    const AllowsCase& c = GetParam();
    EXPECT_EQ(PetIn(c.state).cat.busy(), c.busy);
    EXPECT_EQ(PetIn(c.state).cat.pace(), c.pace);
    {
        PetIn pet(c.state);
        pet.cat.pause();
        pet.rig.stepStill(0.001);
        EXPECT_EQ(pet.cat.state() == CatState::sleeping && c.state != CatState::sleeping, c.naps);
    }
    {
        PetIn pet(c.state);
        CatRigAccess::meowDueIn(pet.cat, 0.001);
        pet.rig.stepStill(0.002);
        EXPECT_EQ(pet.rig.sounds.log.plays, c.mews ? 1 : 0);
    }
    {
        PetIn pet(c.state);
        pet.cat.face(-1);
        pet.rig.step(pet.cat.pos() + Vector{1000, 0}, 0);
        EXPECT_EQ(pet.cat.side(), c.turns ? 1 : -1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CatStates, PetStateAllows,
    testing::Values(
        AllowsCase{.name = "sleeping",
                   .state = CatState::sleeping,
                   .mews = false,
                   .pace = CatPace::resting},
        AllowsCase{.name = "waking", .state = CatState::waking, .turns = true},
        AllowsCase{.name = "idle",
                   .state = CatState::idle,
                   .naps = true,
                   .turns = true,
                   .pace = CatPace::resting},
        AllowsCase{.name = "watching",
                   .state = CatState::watching,
                   .naps = true,
                   .turns = true,
                   .pace = CatPace::resting},
        AllowsCase{.name = "ignoring",
                   .state = CatState::ignoring,
                   .naps = true,
                   .turns = true,
                   .pace = CatPace::resting},
        AllowsCase{.name = "walking", .state = CatState::walking, .naps = true, .turns = true},
        AllowsCase{.name = "running", .state = CatState::running, .naps = true, .turns = true},
        AllowsCase{.name = "crouching", .state = CatState::crouching, .naps = true},
        AllowsCase{.name = "pouncing", .state = CatState::pouncing, .naps = true},
        AllowsCase{
            .name = "booping", .state = CatState::booping, .naps = true, .pace = CatPace::stirring},
        AllowsCase{
            .name = "happy", .state = CatState::happy, .naps = true, .pace = CatPace::stirring},
        AllowsCase{.name = "held", .state = CatState::held, .mews = false},
        AllowsCase{.name = "eating", .state = CatState::eating, .busy = true},
        AllowsCase{.name = "mischief", .state = CatState::mischief, .busy = true}),
    test::caseName);

// What holds across the rows, whatever a new state or a retuned one allows.
TEST(CatStates, RowsAgreeWithEachOther) {
    for (const StateAllows& row : CatStates::table) {
        const int state = int(row.state);
        EXPECT_TRUE(!row.busy || row.keepsDirectorAway) << state << ": the director waits";
        EXPECT_TRUE(!row.busy || !row.napsWhenPaused) << state << ": a deed is not slept through";
        EXPECT_TRUE(!row.resting || (row.napsWhenPaused && row.tracksPointerSide)) << state;
        EXPECT_TRUE(!row.travelling || row.tracksPointerSide) << state;
        EXPECT_TRUE(!row.holdsTheBody || row.breath == Breath::none) << state;
        EXPECT_TRUE(row.pace == CatPace::moving || !row.keepsDirectorAway)
            << state << ": a pet the director leaves alone is doing something";
    }
}

} // namespace
} // namespace mewlark
