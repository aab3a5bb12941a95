// libpng is not instrumented, so the fuzzer cannot learn the checksums it insists on, and almost
// every mutation would die there. This mutator keeps the signature and repairs every chunk's
// checksum after mutating. Half of the time it mutates the inflated image data instead of its
// compressed form, most other times the contents of one chunk with its length kept right, and
// now and then the raw bytes, so most inputs reach the decoder and many decode.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>
#include <zlib.h>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Bigger pictures would only slow the run down; the size limits are tested on headers alone.
constexpr std::size_t maxInflated = 64u << 10;

std::uint32_t bigEndian(const std::uint8_t* at) {
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 |
           std::uint32_t(at[3]);
}

void putBigEndian(std::uint8_t* at, std::uint32_t value) {
    at[0] = std::uint8_t(value >> 24), at[1] = std::uint8_t(value >> 16);
    at[2] = std::uint8_t(value >> 8), at[3] = std::uint8_t(value);
}

struct Chunk {
    std::size_t at; // offset of its length field
    std::uint32_t length;
};

// The complete chunks after the signature, in order.
std::vector<Chunk> chunks(const std::uint8_t* data, std::size_t size) {
    std::vector<Chunk> result;
    for (std::size_t at = sizeof signature; size - at >= 12;) {
        const std::uint32_t length = bigEndian(data + at);
        if (size - at - 12 < length)
            break;
        result.push_back({at, length});
        at += 12 + std::size_t(length);
    }
    return result;
}

bool isImageData(const std::uint8_t* data, const Chunk& chunk) {
    return std::memcmp(data + chunk.at + 4, "IDAT", 4) == 0;
}

void repairChecksums(std::uint8_t* data, std::size_t size) {
    if (size < sizeof signature)
        return;
    for (const Chunk& chunk : chunks(data, size)) {
        const std::uint8_t* typeAndData = data + chunk.at + 4;
        putBigEndian(data + chunk.at + 8 + chunk.length,
                     std::uint32_t(crc32(0, typeAndData, uInt(4 + chunk.length))));
    }
}

std::vector<std::uint8_t> inflated(const std::vector<std::uint8_t>& compressed) {
    static std::vector<std::uint8_t> buffer(maxInflated);
    uLongf length = buffer.size();
    if (uncompress(buffer.data(), &length, compressed.data(), compressed.size()) != Z_OK)
        return {};
    return {buffer.begin(), buffer.begin() + std::ptrdiff_t(length)};
}

// Inflates the image data, mutates it at its own length and writes it back as one IDAT chunk.
std::size_t mutateImageData(std::uint8_t* data, std::size_t size, std::size_t maxSize) {
    if (size < sizeof signature)
        return 0;
    const auto all = chunks(data, size);
    std::vector<std::uint8_t> compressed;
    for (const Chunk& chunk : all)
        if (isImageData(data, chunk))
            compressed.insert(compressed.end(), data + chunk.at + 8,
                              data + chunk.at + 8 + chunk.length);
    std::vector<std::uint8_t> raw = inflated(compressed);
    if (raw.empty())
        return 0;
    const std::size_t rawSize = raw.size();
    const std::size_t mutated = LLVMFuzzerMutate(raw.data(), rawSize, rawSize);
    std::fill(raw.begin() + std::ptrdiff_t(mutated), raw.end(), 0);
    std::vector<std::uint8_t> packed(compressBound(uLong(rawSize)));
    uLongf packedSize = packed.size();
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(rawSize), Z_BEST_SPEED) != Z_OK)
        return 0;

    std::vector<std::uint8_t> out(data, data + sizeof signature);
    bool written = false;
    for (const Chunk& chunk : all) {
        if (!isImageData(data, chunk)) {
            out.insert(out.end(), data + chunk.at, data + chunk.at + 12 + chunk.length);
            continue;
        }
        if (written)
            continue;
        written = true;
        std::uint8_t head[8] = {0, 0, 0, 0, 'I', 'D', 'A', 'T'};
        putBigEndian(head, std::uint32_t(packedSize));
        out.insert(out.end(), head, head + 8);
        out.insert(out.end(), packed.begin(), packed.begin() + std::ptrdiff_t(packedSize));
        out.insert(out.end(), 4, 0); // checksum, repaired below
    }
    if (out.size() > maxSize)
        return 0;
    std::copy(out.begin(), out.end(), data);
    repairChecksums(data, out.size());
    return out.size();
}

// The bytes of an unfiltered, unlaced image of the header's size, or 0 when that is too big.
std::size_t rawImageSize(const std::uint8_t* header) {
    const std::uint64_t width = bigEndian(header), height = bigEndian(header + 4);
    const unsigned depth = header[8], colourType = header[9];
    const unsigned channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    const std::uint64_t size = height * (1 + (width * channels * depth + 7) / 8);
    return size <= maxInflated ? std::size_t(size) : 0;
}

// Inputs kept for reaching a refusal are mostly cut or garbled after some chunk. Rebuilds one
// from its whole chunks up to the image data, with image data of the right size when it lost
// its own and an end marker, so mutating it reaches the decoder again.
std::size_t wellFormed(std::uint8_t* data, std::size_t size, std::size_t maxSize) {
    static constexpr std::uint8_t end[12] = {0,   0,   0,    0,    'I',  'E',
                                             'N', 'D', 0xae, 0x42, 0x60, 0x82};
    if (size < sizeof signature)
        return size;
    const auto all = chunks(data, size);
    if (all.empty() || std::memcmp(data + all[0].at + 4, "IHDR", 4) != 0 || all[0].length != 13)
        return size;
    std::vector<std::uint8_t> out(data, data + sizeof signature);
    bool sawData = false;
    for (const Chunk& chunk : all) {
        if (std::memcmp(data + chunk.at + 4, "IEND", 4) == 0)
            break;
        sawData = sawData || isImageData(data, chunk);
        out.insert(out.end(), data + chunk.at, data + chunk.at + 12 + chunk.length);
    }
    if (!sawData) {
        const std::size_t rawSize = rawImageSize(data + all[0].at + 8);
        std::vector<std::uint8_t> packed(compressBound(uLong(rawSize)) + 12);
        uLongf packedSize = packed.size() - 12;
        const std::vector<std::uint8_t> zeros(rawSize);
        if (rawSize == 0 ||
            compress2(packed.data() + 8, &packedSize, zeros.data(), rawSize, Z_BEST_SPEED) != Z_OK)
            return size;
        putBigEndian(packed.data(), std::uint32_t(packedSize));
        std::memcpy(packed.data() + 4, "IDAT", 4);
        out.insert(out.end(), packed.begin(), packed.begin() + std::ptrdiff_t(packedSize + 12));
    }
    out.insert(out.end(), std::begin(end), std::end(end));
    if (out.size() > maxSize)
        return size;
    std::copy(out.begin(), out.end(), data);
    repairChecksums(data, out.size());
    return out.size();
}

// A mutated header is mostly one libpng refuses at once: a size beyond the 2048 x 2048 that packs
// may have, or a bit depth that does not go with the colour type. Fold most of them back into
// range, so the mutations behind the header get tried.
void keepHeaderValid(std::uint8_t* data, std::size_t size, std::minstd_rand& random) {
    struct Format {
        std::uint8_t depth, colourType;
    };
    // Palette formats are left out: they need a palette chunk that the input may not have.
    static constexpr Format formats[] = {{1, 0},  {2, 0}, {4, 0},  {8, 0}, {16, 0}, {8, 2},
                                         {16, 2}, {8, 4}, {16, 4}, {8, 6}, {16, 6}};
    if (size < sizeof signature + 25 || std::memcmp(data + 12, "IHDR", 4) != 0 ||
        random() % 16 == 0)
        return;
    std::uint8_t* header = data + 16;
    for (std::size_t at : {0, 4})
        if (std::uint32_t side = bigEndian(header + at); side == 0 || side > 2048)
            putBigEndian(header + at, 1 + side % 64);
    const bool palette =
        header[9] == 3 && (header[8] == 1 || header[8] == 2 || header[8] == 4 || header[8] == 8);
    const bool known =
        palette || std::any_of(std::begin(formats), std::end(formats), [&](Format f) {
            return f.depth == header[8] && f.colourType == header[9];
        });
    if (!known) {
        const Format format = formats[random() % std::size(formats)];
        header[8] = format.depth;
        header[9] = format.colourType;
    }
    header[10] = header[11] = 0;
    header[12] &= 1;
    repairChecksums(data, size);
}

// Mutates the contents of one chunk, then sets its length to match, so the file stays well formed.
std::size_t mutateOneChunk(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                           std::minstd_rand& random) {
    if (size < sizeof signature)
        return 0;
    const auto all = chunks(data, size);
    if (all.empty())
        return 0;
    const Chunk chunk = all[random() % all.size()];
    if (chunk.length == 0)
        return 0;
    const std::size_t end = chunk.at + 12 + chunk.length;
    // The header has a fixed length; anything else would only test libpng's first refusal.
    const bool header = std::memcmp(data + chunk.at + 4, "IHDR", 4) == 0;
    const std::size_t room = header ? chunk.length : maxSize - size + chunk.length;
    std::vector<std::uint8_t> contents(data + chunk.at + 8, data + chunk.at + 8 + chunk.length);
    contents.resize(std::max<std::size_t>(room, 1));
    std::size_t length = LLVMFuzzerMutate(contents.data(), chunk.length, room);
    if (header)
        length = chunk.length;
    else if (std::memcmp(data + chunk.at + 4, "PLTE", 4) == 0 && length >= 3)
        length -= length % 3; // three bytes a colour
    std::vector<std::uint8_t> tail(data + end, data + size);
    putBigEndian(data + chunk.at, std::uint32_t(length));
    std::copy(contents.begin(), contents.begin() + std::ptrdiff_t(length), data + chunk.at + 8);
    std::copy(tail.begin(), tail.end(), data + chunk.at + 12 + length);
    const std::size_t newSize = chunk.at + 12 + length + tail.size();
    repairChecksums(data, newSize);
    return newSize;
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    std::minstd_rand random(seed);
    const unsigned mode = random() % 16;
    if (mode < 15) {
        size = wellFormed(data, size, maxSize);
        keepHeaderValid(data, size, random);
    }
    if (mode < 8)
        if (std::size_t mutated = mutateImageData(data, size, maxSize))
            return mutated;
    if (mode < 15)
        if (std::size_t mutated = mutateOneChunk(data, size, maxSize, random)) {
            keepHeaderValid(data, mutated, random);
            return mutated;
        }
    size = LLVMFuzzerMutate(data, size, maxSize);
    // Now and then a damaged signature, to keep that refusal covered too.
    if (size >= sizeof signature && random() % 16 != 0)
        std::memcpy(data, signature, sizeof signature);
    repairChecksums(data, size);
    return size;
}
