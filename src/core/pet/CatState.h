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

} // namespace mewlark
