#pragma once

#include <filesystem>
#include <optional>

namespace mewlark {

// How long a WAV file plays, from its header: the data chunk's size over the byte rate. Nothing
// for a file that is not a readable RIFF WAVE file.
std::optional<double> wavSeconds(const std::filesystem::path& file);

} // namespace mewlark
