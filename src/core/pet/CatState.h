#pragma once

#include <array>
#include <cstddef>

namespace mewlark {

// The pet's behaviour states.
enum class CatState {
    sleeping,
    waking,
    idle,
    watching,
    ignoring,
    walking,
    running,
    crouching,
    pouncing,
    booping,
    happy,
    held,
    eating,
    mischief
};

// How lively the frames must be to show the pet: at rest, stirring on the spot, or on the move.
enum class CatPace { resting, stirring, moving };

// How fast the body breathes while nothing else moves it.
enum class Breath { none, awake, asleep };

// What a state allows. Every rule that asks whether the pet is busy or free, whether it may be
// sent or stirred, reads its state's row.
struct StateAllows {
    CatState state;
    // Busy with a deed of its own: a pat only gives hearts, and no mischief is offered.
    bool busy = false;
    // Resting beside the pointer: the resting rules decide, moods show, the director may send it.
    bool resting = false;
    // On foot, after the pointer or a goal: it turns the way it moves.
    bool travelling = false;
    // Turns to the pointer's side once the pointer is past the dead zone.
    bool tracksPointerSide = false;
    // A paused pet with nowhere to go falls asleep from it.
    bool napsWhenPaused = false;
    // The director leaves the pet alone, even for a bowl.
    bool keepsDirectorAway = false;
    // The unprompted meow counts down.
    bool mewsOnItsOwn = false;
    // The state's own script sets the body's squash, and the spring waits.
    bool holdsTheBody = false;
    Breath breath = Breath::none;
    // While nothing else about the pet moves.
    CatPace pace = CatPace::moving;
};

namespace CatStates {

// Idle and watching: resting beside the pointer.
constexpr StateAllows besideThePointer(CatState state) {
    return {.state = state,
            .resting = true,
            .tracksPointerSide = true,
            .napsWhenPaused = true,
            .mewsOnItsOwn = true,
            .breath = Breath::awake,
            .pace = CatPace::resting};
}

// Walking and running.
constexpr StateAllows onFoot(CatState state) {
    return {.state = state,
            .travelling = true,
            .tracksPointerSide = true,
            .napsWhenPaused = true,
            .mewsOnItsOwn = true};
}

// Eating and mischief: a deed of its own, played out by a script.
constexpr StateAllows atADeed(CatState state) {
    return {.state = state,
            .busy = true,
            .keepsDirectorAway = true,
            .mewsOnItsOwn = true,
            .holdsTheBody = true};
}

// One row per state, in the order of the states.
inline constexpr std::array<StateAllows, 14> table{{
    {.state = CatState::sleeping, .breath = Breath::asleep, .pace = CatPace::resting},
    {.state = CatState::waking,
     .tracksPointerSide = true,
     .keepsDirectorAway = true,
     .mewsOnItsOwn = true},
    besideThePointer(CatState::idle),
    besideThePointer(CatState::watching),
    {.state = CatState::ignoring,
     .tracksPointerSide = true,
     .napsWhenPaused = true,
     .mewsOnItsOwn = true,
     .breath = Breath::awake,
     .pace = CatPace::resting},
    onFoot(CatState::walking),
    onFoot(CatState::running),
    {.state = CatState::crouching,
     .napsWhenPaused = true,
     .mewsOnItsOwn = true,
     .holdsTheBody = true},
    {.state = CatState::pouncing, .napsWhenPaused = true, .mewsOnItsOwn = true},
    {.state = CatState::booping,
     .napsWhenPaused = true,
     .mewsOnItsOwn = true,
     .pace = CatPace::stirring},
    {.state = CatState::happy,
     .napsWhenPaused = true,
     .mewsOnItsOwn = true,
     .pace = CatPace::stirring},
    {.state = CatState::held, .keepsDirectorAway = true},
    atADeed(CatState::eating),
    atADeed(CatState::mischief),
}};

constexpr bool inStateOrder() {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].state != CatState(i))
            return false;
    return table.back().state == CatState::mischief;
}
static_assert(inStateOrder(), "one row per state, in the order of the states");

constexpr const StateAllows& allows(CatState state) {
    return table[std::size_t(state)];
}

} // namespace CatStates

} // namespace mewlark
