#pragma once

#include <cstdint>
#include <string>

namespace mewlark {

// One food of the shop; a bowl prop carries its id and emoji.
struct Food {
    std::string id;
    std::string name;
    std::string emoji;
    std::int64_t cost = 0;
    double hunger = 0;    // added to the hunger need when eaten
    double happiness = 0; // added to the happiness need when eaten
    friend bool operator==(const Food&, const Food&) = default;
};

} // namespace mewlark
