/*
 * Writes samples as a WAV file: a 44-byte header, then 16-bit values, with numbers stored lowest
 * byte first. The sizes follow from the sample count, so the header is written in one pass without
 * seeking back.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace petsound {
namespace {

void putLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

bool writeWav(const std::filesystem::path& file, const std::vector<double>& samples,
              int sampleRate) {
    std::ofstream out(file, std::ios::binary);
    if (!out)
        return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte start: 100 samples make 200 data bytes, a size of
    // 236 and a file of 244.
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);             // fmt chunk size
    putLe(out, 1, 2);              // PCM
    putLe(out, 1, 2);              // mono
    putLe(out, sampleRate, 4);     // frames per second
    putLe(out, sampleRate * 2, 4); // bytes per second
    putLe(out, 2, 2);              // bytes per frame
    putLe(out, 16, 2);             // bits per sample
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (double sample : samples) {
        // Clamping before scaling keeps the result within -32767 to 32767, so the cast cannot
        // wrap.
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
        putLe(out, static_cast<std::uint16_t>(value), 2);
    }
    return static_cast<bool>(out);
}

} // namespace petsound
