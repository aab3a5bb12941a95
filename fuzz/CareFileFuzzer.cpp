#include "care/CareStateJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const mewlark::CareDate now{std::chrono::seconds{1'765'000'000}};
    auto state = mewlark::CareStateJson::decode({reinterpret_cast<const char*>(data), size}, now);
    if (!state)
        return 0;
    // Whatever a file gave must be a state the rules can work with...
    for (double need : {state->hunger, state->happiness, state->energy})
        if (!(need >= 0 && need <= mewlark::CareState::maxNeed))
            std::abort();
    if (state->lastUpdate > now || state->lastPetPoint > now)
        std::abort();
    // ...and must write back: a save never throws on a state some file gave us.
    mewlark::CareStateJson::encode(*state);
    return 0;
}
