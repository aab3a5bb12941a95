#pragma once

#include <string>
#include <vector>

namespace petsound {

constexpr int sampleRate = 22050;

// Synthesises a named voice ("mew" or "woof") as samples in [-1, 1], peak-normalised with
// headroom. Returns an empty list for an unknown name.
std::vector<double> synthesise(const std::string& voice);

} // namespace petsound
