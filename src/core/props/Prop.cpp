/*
 * Sets the fixed bits of a version-4 UUID and derives a hash and the text form from its two
 * halves.
 */
#include "props/Prop.h"

#include <cstdio>

namespace mewlark {

PropID PropID::fromBits(std::uint64_t high, std::uint64_t low) {
    high = (high & ~std::uint64_t(0xF000)) | 0x4000;                    // version 4
    // The top two bits become 10, so the text's fourth group starts with 8, 9, a or b.
    low = (low & ~(std::uint64_t(3) << 62)) | (std::uint64_t(2) << 62); // variant 10
    return {high, low};
}

std::uint64_t PropID::hash() const {
    // splitmix64's finaliser over both halves: cheap, stable, and spreads every bit.
    std::uint64_t x = high ^ (low * 0x9E3779B97F4A7C15ULL);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::string PropID::text() const {
    // 32 digits, 4 hyphens and the closing zero.
    char buffer[37];
    std::snprintf(buffer, sizeof buffer, "%08x-%04x-%04x-%04x-%012llx", unsigned(high >> 32),
                  unsigned((high >> 16) & 0xFFFF), unsigned(high & 0xFFFF), unsigned(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return buffer;
}

} // namespace mewlark
