#include "care/CareStateJson.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const mewlark::CareDate now{std::chrono::seconds{1'765'000'000}};
    auto state = mewlark::CareStateJson::decode({reinterpret_cast<const char*>(data), size}, now);
    // Whatever was read must write back: a save never throws on a state some file gave us.
    if (state)
        mewlark::CareStateJson::encode(*state);
    return 0;
}
