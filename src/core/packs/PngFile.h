#pragma once

#include "platform/Files.h"
#include "platform/Image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace mewlark::PngFile {

// Packs come from strangers: anything larger is refused before a pixel is decoded.
inline constexpr int maxDimension = 2048;
inline constexpr std::uintmax_t maxFileBytes = 32u << 20;

// What a look at a file's structure tells without decoding a pixel: its size, or why it cannot
// be a pose image, in words for the pack's author ("not a PNG", "truncated", ...).
struct Inspection {
    bool missing = false;
    int width = 0;
    int height = 0;
    std::string problem; // empty when the file looks usable (or is missing)

    bool usable() const { return !missing && problem.empty(); }
};

// Checks the signature, the header, the size limits, and up to the end of the image data every
// chunk's bounds and each critical chunk's checksum. Costs a pass over the file's bytes, nothing
// that grows with the pixel count. A damaged compressed stream only shows when decoding.
Inspection inspect(std::span<const std::uint8_t> bytes);
// The file is read into `buffer`, which keeps its memory for the next file.
Inspection inspectFile(const std::filesystem::path& file, Files::FileBytes& buffer);

// Nothing for a file that is missing, unreadable, not a PNG, truncated or too large.
std::optional<Image> read(const std::filesystem::path& file);
std::optional<Image> read(const std::filesystem::path& file, Files::FileBytes& buffer);
std::optional<Image> decode(std::span<const std::uint8_t> bytes);

bool write(const Image& image, const std::filesystem::path& file);

} // namespace mewlark::PngFile
