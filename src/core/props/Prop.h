#pragma once

#include "geometry/Geometry.h"
#include "props/PropKind.h"

#include <cstdint>
#include <string>

namespace mewlark {

// A random version-4 UUID: 128 bits naming one prop for as long as it lives.
struct PropID {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    // Made from 128 random bits, with the version and variant bits of a version-4 UUID set.
    static PropID fromBits(std::uint64_t high, std::uint64_t low);
    // The same number for the same id in every run; seeds the shredded-paper scatter.
    std::uint64_t hash() const;
    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower case.
    std::string text() const;
    friend bool operator==(const PropID&, const PropID&) = default;
};

// One prop on the desktop.
struct Prop {
    PropID id;
    PropKind kind;
    Point pos;      // bottom centre of the object where it rests, global coordinates
    double age = 0; // seconds since added or last changed kind
};

} // namespace mewlark
