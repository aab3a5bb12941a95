#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mewlark {

// Something saved up for with paw points; a bundle names the extras it includes.
struct Extra {
    std::string id;
    std::string name;
    std::string emoji;
    std::string blurb;
    std::int64_t cost = 0;
    std::vector<std::string> includes;
    friend bool operator==(const Extra&, const Extra&) = default;
};

} // namespace mewlark
