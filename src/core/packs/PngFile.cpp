/*
 * Checks PNG data chunk by chunk without decompressing it, and converts between PNG and RGBA
 * images through libpng. Decoding runs the check first and hands libpng only what passed; reading
 * a file is loading its bytes and then decoding them. The check alone can say what is wrong, while
 * decoding and reading just return nothing.
 */
#include "packs/PngFile.h"

#include "platform/Files.h"

#include <array>
#include <cstring>
#include <png.h>
#include <zlib.h>

namespace mewlark::PngFile {

namespace {

constexpr std::array<std::uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The PNG standard's own ceiling for a chunk's length. It also keeps sums such as 12 + length from
// wrapping in 32 bits.
constexpr std::uint32_t maxChunkLength = 0x7fffffff;

// Needs four readable bytes; 00 00 01 2C gives 300. Each byte is widened before shifting, since a
// byte of 0x80 or more shifted by 24 would not fit a signed int.
std::uint32_t bigEndian(const std::uint8_t* at) {
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 |
           std::uint32_t(at[3]);
}

Inspection problem(std::string text) {
    Inspection result;
    result.problem = std::move(text);
    return result;
}

std::string sizeText(std::uint32_t width, std::uint32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

} // namespace

Inspection inspect(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < signature.size() ||
        !std::equal(signature.begin(), signature.end(), bytes.begin()))
        return problem("not a PNG");
    Inspection result;
    bool sawData = false;
    std::size_t at = signature.size();
    for (bool first = true;; first = false) {
        // A chunk takes at least 12 bytes: length, type and checksum, four each. The subtraction
        // cannot wrap, because `at` only moves past chunks found to fit.
        if (bytes.size() - at < 12)
            return problem("truncated");
        const std::uint32_t length = bigEndian(&bytes[at]);
        const std::uint8_t* type = &bytes[at + 4];
        const std::string typeName(reinterpret_cast<const char*>(type), 4);
        if (length > maxChunkLength)
            return problem("damaged (chunk of impossible length)");
        if (bytes.size() - at - 12 < length)
            return problem("truncated");
        const std::uint8_t* data = type + 4;
        // libpng, too, only insists on the checksums of the chunks it cannot do without.
        const bool critical = (type[0] & 0x20) == 0;
        // The checksum covers the type and the data but not the length, hence 4 + length bytes
        // from the type on. A capital first letter marks a critical chunk: a wrong checksum fails
        // IDAT but is let pass in tEXt.
        if (critical && crc32(0, type, uInt(4 + length)) != bigEndian(data + length))
            return problem("damaged (checksum of chunk " + typeName + " is wrong)");
        if (first) {
            if (typeName != "IHDR" || length != 13)
                return problem("damaged (no PNG header)");
            const std::uint32_t width = bigEndian(data);
            const std::uint32_t height = bigEndian(data + 4);
            if (width == 0 || height == 0)
                return problem("damaged (" + sizeText(width, height) + " pixels)");
            // Compared while still unsigned: a width of 0xffffffff would turn negative as an int
            // and slip under the limit.
            if (width > std::uint32_t(maxDimension) || height > std::uint32_t(maxDimension))
                return problem(sizeText(maxDimension, maxDimension) + " at most, this is " +
                               sizeText(width, height));
            result.width = int(width);
            result.height = int(height);
        }
        sawData = sawData || typeName == "IDAT";
        if (typeName == "IEND")
            break;
        // Moves to the next chunk, possibly the very end of the data. The eight bytes asked for
        // next are its length and type, so the type is never read past the end.
        at += 12 + length;
        // What follows the image data is never needed to show the picture, as with libpng.
        if (sawData && (bytes.size() - at < 8 || std::memcmp(&bytes[at + 4], "IDAT", 4) != 0))
            break;
    }
    // Reached without image data when IEND comes before any IDAT.
    if (!sawData)
        return problem("damaged (no image data)");
    return result;
}

// A file that is not there is told by `missing` alone, with the problem text emptied; other read
// failures keep their reason.
Inspection inspectFile(const std::filesystem::path& file, Files::FileBytes& buffer) {
    Files::ReadProblem readProblem;
    if (Files::readBytes(file, maxFileBytes, buffer, &readProblem))
        return inspect(buffer);
    Inspection result = problem(readProblem.reason);
    result.missing = readProblem.missing;
    if (result.missing)
        result.problem.clear();
    return result;
}

std::optional<Image> decode(std::span<const std::uint8_t> bytes) {
    // libpng sets a chunk's stated length aside before it reads the chunk: a few bytes that claim
    // a gigabyte would have it ask for one. The check also keeps the size within the limits.
    if (!inspect(bytes).usable())
        return std::nullopt;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    // The format has to be set before this, as the size depends on it: RGBA takes four bytes a
    // pixel, so 32 x 32 needs 4096.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return Image(int(png.width), int(png.height), std::move(pixels));
}

// The caller's buffer receives the file's bytes, so one buffer can serve a series of files.
std::optional<Image> read(const std::filesystem::path& file, Files::FileBytes& buffer) {
    if (!Files::readBytes(file, maxFileBytes, buffer))
        return std::nullopt;
    return decode(buffer);
}

std::optional<Image> read(const std::filesystem::path& file) {
    Files::FileBytes buffer;
    return read(file, buffer);
}

// The row stride of 0 tells libpng that the rows lie packed without gaps, four bytes a pixel.
// False when the file could not be written.
bool write(const Image& image, const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width());
    png.height = png_uint_32(image.height());
    png.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png, file.c_str(), 0, image.rgba().data(), 0, nullptr) != 0;
}

} // namespace mewlark::PngFile
