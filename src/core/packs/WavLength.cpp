/*
 * Walks the chunks of a WAV file, remembering the byte rate from "fmt " until "data" gives the
 * size to divide by it.
 */
#include "packs/WavLength.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace mewlark {

namespace {

// The bytes go through uint8_t because a signed char of 0x80 or more would spread its sign over
// the higher bits. 10 27 00 00 in hex gives 10000.
std::uint32_t littleEndian(const char* bytes) {
    return std::uint32_t(std::uint8_t(bytes[0])) | std::uint32_t(std::uint8_t(bytes[1])) << 8 |
           std::uint32_t(std::uint8_t(bytes[2])) << 16 |
           std::uint32_t(std::uint8_t(bytes[3])) << 24;
}

} // namespace

std::optional<double> wavSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[12];
    if (!in.read(header, 12) || std::string(header, 4) != "RIFF" ||
        std::string(header + 8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    // Chunks: a four-letter id, a little-endian size, the body padded to an even length.
    char chunk[8];
    // The limit of 64 ends the walk through a file made of countless tiny chunks.
    for (int chunks = 0; chunks < 64 && in.read(chunk, 8); ++chunks) {
        const std::string id(chunk, 4);
        const std::uint32_t size = littleEndian(chunk + 4);
        if (id == "fmt ") {
            char format[16];
            if (size < 16 || !in.read(format, 16))
                return std::nullopt;
            byteRate = littleEndian(format + 8);
            // Skips what is left of the format chunk: 2 bytes for a size of 18, none for 16.
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            // Without a format chunk before the data there is no rate to divide by. With one,
            // 176400 bytes at 88200 a second give 2 seconds.
            if (byteRate == 0)
                return std::nullopt;
            return double(size) / byteRate;
        } else {
            in.seekg(std::streamoff(size) + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

} // namespace mewlark
