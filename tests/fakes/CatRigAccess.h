#pragma once

#include "pet/Cat.h"

namespace mewlark::test {

// The tests' one way past the pet's commands, for what no command can reach.
struct CatRigAccess {
    // Whom the pet tells of its catches and deeds, to tell them as the pet would.
    static const Cat::Listener& listener(const Cat& cat) { return cat.listener_; }
};

} // namespace mewlark::test
