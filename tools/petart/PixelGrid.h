#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A pixel-art image kept as text: a palette maps letters to colours, a grid of letters
// gives one art pixel per letter. '.' is always transparent.
namespace petart {

using Rgba = std::array<std::uint8_t, 4>;
using Palette = std::map<char, Rgba>;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows top to bottom, 4 bytes per pixel
};

// Palette lines: "<letter> <RRGGBB or RRGGBBAA> [note]"; blank lines and lines starting
// with '#' are skipped. Throws std::runtime_error naming the file and line on bad input.
Palette readPalette(const std::filesystem::path& file);

// Grid lines: rows of letters, all the same length; blank lines and lines starting with
// '#' are skipped. Each letter becomes a scale x scale block. Throws on unknown letters or
// ragged rows.
Image renderGrid(const std::filesystem::path& file, const Palette& palette, int scale);

} // namespace petart
