#include "packs/PetInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    auto info = mewlark::PetInfo::decode({reinterpret_cast<const char*>(data), size}, &problem);
    // A refused pet.json always comes with a reason for the pack's author.
    if (!info && problem.empty())
        std::abort();
    return 0;
}
