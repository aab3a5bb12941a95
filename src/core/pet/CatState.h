#pragma once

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

} // namespace mewlark
