#pragma once

#include <cstdint>

namespace mewlark {

// A tiny deterministic generator (64-bit LCG with Knuth's MMIX constants): the same seed gives
// the same numbers, so a picture drawn from it looks the same in every frame.
struct SeededRandom {
    std::uint64_t state;

    explicit SeededRandom(std::uint64_t seed) : state(seed + 0x9E3779B97F4A7C15ULL) {}

    // A number in [lo, hi).
    double next(double lo, double hi) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + double(state >> 11) * 0x1.0p-53 * (hi - lo);
    }
};

} // namespace mewlark
