#pragma once

#include <filesystem>
#include <vector>

namespace petsound {

// Writes samples in [-1, 1] as a 16-bit PCM mono RIFF/WAVE file. Returns false when the file
// cannot be written.
bool writeWav(const std::filesystem::path& file, const std::vector<double>& samples,
              int sampleRate);

} // namespace petsound
