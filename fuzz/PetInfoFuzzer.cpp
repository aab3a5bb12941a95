#include "packs/PetInfo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto info = mewlark::PetInfo::decode({reinterpret_cast<const char*>(data), size});
    if (info && info->name.empty() && info->pronoun)
        return 0; // touch the result so decoding is not optimised away
    return 0;
}
