#pragma once

#include "pet/Cat.h"

#include <functional>

namespace mewlark::test {

// The tests' one way past the pet's commands, for what no command can reach.
struct CatRigAccess {
    // Whom the pet tells of its catches and deeds, to tell them as the pet would.
    static const Cat::Listener& listener(const Cat& cat) { return cat.listener_; }
    // What it will do on arriving at its goal.
    static const std::function<void()>& onArrive(const Cat& cat) { return cat.onArrive_; }
    // Arrives at its goal at once, as the walk there would end.
    static void arrive(Cat& cat) { cat.arrive(); }
    // As if the pet had moved at that velocity until now.
    static void moving(Cat& cat, Vector velocity) { cat.vel_ = velocity; }
    // As if the pet had been in its state that long.
    static void stateHasLasted(Cat& cat, double seconds) { cat.stateTime_ = seconds; }
    // How the pet looks until its next frame, for the drawing of a look no frame makes on cue.
    static CatLook& look(Cat& cat) { return cat.look_; }
    // Every text around the pet gone, as if their lives were over.
    static void hush(Cat& cat) { cat.look_.particles.clear(); }
};

} // namespace mewlark::test
