#pragma once

#include <cstddef>

namespace mewlark::bench {

// Heap allocations made by the whole process so far (operator new is replaced for the bench).
std::size_t allocations();

} // namespace mewlark::bench
