#pragma once

#include "platform/Image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace mewlark::PngFile {

// Packs come from strangers: anything larger is refused before a pixel is decoded.
inline constexpr int maxDimension = 2048;
inline constexpr std::uintmax_t maxFileBytes = 32u << 20;

// Nothing for a file that is missing, unreadable, not a PNG, truncated or too large.
std::optional<Image> read(const std::filesystem::path& file);
std::optional<Image> decode(std::span<const std::uint8_t> bytes);

bool write(const Image& image, const std::filesystem::path& file);

} // namespace mewlark::PngFile
