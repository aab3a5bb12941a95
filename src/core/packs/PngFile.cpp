#include "packs/PngFile.h"

#include "platform/Files.h"

#include <png.h>

namespace mewlark::PngFile {

std::optional<Image> decode(std::span<const std::uint8_t> bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    if (png.width == 0 || png.height == 0 || png.width > maxDimension ||
        png.height > maxDimension) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return Image(int(png.width), int(png.height), std::move(pixels));
}

std::optional<Image> read(const std::filesystem::path& file) {
    auto bytes = Files::readBytes(file, maxFileBytes);
    if (!bytes)
        return std::nullopt;
    return decode(*bytes);
}

bool write(const Image& image, const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width());
    png.height = png_uint_32(image.height());
    png.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png, file.c_str(), 0, image.rgba().data(), 0, nullptr) != 0;
}

} // namespace mewlark::PngFile
