#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The core's own file access: capped whole-file reads and crash-safe writes, never throwing.
namespace mewlark::Files {

std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& file,
                                                   std::uintmax_t maxBytes);
std::optional<std::string> readText(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Writes a temporary file beside the target, flushes it to disk and renames it over the target,
// so a crash at any moment leaves either the old or the new complete file.
bool writeAtomically(const std::filesystem::path& file, std::string_view contents);

} // namespace mewlark::Files
