// petart: turns one text pixel grid into a PNG.
// Usage: petart <scale> <palette.txt> <pose.grid> <out.png>

#include "PixelGrid.h"

#include <png.h>

#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace {

bool writePng(const petart::Image& image, const std::string& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    // libpng's simplified API needs the struct zeroed and its version set before the call.
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The first 0 turns off conversion to 8 bits, as the data already is. The second, the row
    // stride, means tightly packed rows, which is how Image stores them. RGBA has no colour map,
    // hence the null.
    const int ok = png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr);
    if (!ok)
        std::cerr << "petart: " << path << ": " << png.message << '\n';
    png_image_free(&png);
    return ok != 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: petart <scale> <palette.txt> <pose.grid> <out.png>\n";
        return 2;
    }
    try {
        // stoi throws when the text does not start with a number, which ends below in exit status
        // 1.
        const int scale = std::stoi(argv[1]);
        if (scale < 1)
            throw std::runtime_error("scale must be at least 1");
        const auto palette = petart::readPalette(argv[2]);
        const auto image = petart::renderGrid(argv[3], palette, scale);
        return writePng(image, argv[4]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "petart: " << e.what() << '\n';
        return 1;
    }
}
