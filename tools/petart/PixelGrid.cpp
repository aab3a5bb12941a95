/*
 * Reads a palette and a grid of letters from text files and expands the grid into an RGBA image.
 * The palette has to be read first, because renderGrid checks letters against it while reading,
 * when the line number for an error is still at hand. Skipped lines are counted too, so the
 * numbers match the file. Pixels are filled in only once the rows are known to be equally long.
 */
#include "PixelGrid.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace petart {
namespace {

std::runtime_error errorAt(const std::filesystem::path& file, int line, const std::string& what) {
    return std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

bool skipped(const std::string& line) {
    // The blank test comes first because front() on an empty string is undefined. A # counts only
    // in the first column.
    return line.find_first_not_of(" \t\r") == std::string::npos || line.front() == '#';
}

std::ifstream openText(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    return in;
}

Rgba parseColour(const std::string& hex) {
    if (hex.size() != 6 && hex.size() != 8)
        throw std::invalid_argument("colour must be RRGGBB or RRGGBBAA");
    // Alpha starts at 255, so RRGGBB is opaque, while FF800040 gives 255, 128, 0, 64.
    Rgba colour{0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        std::size_t used = 0;
        const auto part = hex.substr(i * 2, 2);
        colour[i] = static_cast<std::uint8_t>(std::stoul(part, &used, 16));
        // stoul stops at the first character that is not a hex digit: 1G reads as 1 with used at
        // 1, and is refused.
        if (used != 2)
            throw std::invalid_argument("bad hex digits in colour");
    }
    return colour;
}

} // namespace

Palette readPalette(const std::filesystem::path& file) {
    auto in = openText(file);
    Palette palette;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (skipped(line))
            continue;
        std::istringstream fields(line);
        std::string letter, hex;
        fields >> letter >> hex;
        // An indented # gets past skipped() and is caught here. Words after the colour are never
        // read, which leaves room for a note.
        if (letter.size() != 1 || letter == "." || letter == "#")
            throw errorAt(file, number, "palette letter must be one character other than . and #");
        try {
            palette[letter[0]] = parseColour(hex);
        } catch (const std::exception& e) {
            // parseColour knows neither file nor line, so its error is rethrown with both.
            throw errorAt(file, number, e.what());
        }
    }
    return palette;
}

Image renderGrid(const std::filesystem::path& file, const Palette& palette, int scale) {
    auto in = openText(file);
    std::vector<std::string> rows;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A carriage return left from a CRLF ending would otherwise count as a letter of the row.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (skipped(line))
            continue;
        if (!rows.empty() && line.size() != rows.front().size())
            throw errorAt(file, number, "row length differs from the first row");
        for (char letter : line)
            if (letter != '.' && !palette.contains(letter))
                throw errorAt(file, number, std::string("letter '") + letter + "' not in palette");
        rows.push_back(line);
    }
    if (rows.empty())
        throw std::runtime_error(file.string() + ": no rows");

    Image image;
    image.width = static_cast<int>(rows.front().size()) * scale;
    image.height = static_cast<int>(rows.size()) * scale;
    // Zero bytes are fully transparent, so '.' pixels need no writing. The cast comes first so
    // that the product is not worked out in int.
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Integer division repeats each letter: at scale 3, x 0 to 2 read column 0 and 3 to 5
            // read column 1.
            const char letter = rows[y / scale][x / scale];
            if (letter == '.')
                continue;
            const Rgba& colour = palette.at(letter);
            std::copy(colour.begin(), colour.end(),
                      image.rgba.begin() + (static_cast<std::size_t>(y) * image.width + x) * 4);
        }
    }
    return image;
}

} // namespace petart
