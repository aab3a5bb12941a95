#pragma once

#include <cstdint>
#include <vector>

namespace mewlark {

// A decoded picture: 8-bit RGBA, straight (not premultiplied) alpha, rows from the top down.
// One pixel is one point at scale 1. The serial tells a front end's texture cache which
// picture it is holding without comparing pixels.
class Image {
  public:
    Image(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    std::uint8_t alphaAt(int x, int y) const {
        return rgba_[(std::size_t(y) * width_ + x) * 4 + 3];
    }
    std::uint64_t serial() const { return serial_; }

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t serial_;
};

} // namespace mewlark
