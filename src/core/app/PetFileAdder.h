#pragma once

#include "platform/Platform.h"

namespace mewlark {

// "Add a pet from a file…": the user picks a zipped pack, which is checked and added to their
// pets; a pack of the same name is replaced only when they say so, and a refusal says why.
class PetFileAdder {
  public:
    explicit PetFileAdder(Platform& platform) : platform_(platform) {}

    // True when a pack was added or replaced: the pets want reloading.
    bool run();

    static constexpr const char* chooserTitle = "Add a pet from a file";

  private:
    Platform& platform_;
};

} // namespace mewlark
