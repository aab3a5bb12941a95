/*
 * Gives each picture built from pixels its own serial, drawn from one atomic counter.
 */
#include "platform/Image.h"

#include <atomic>

namespace mewlark {

namespace {
std::atomic<std::uint64_t> nextSerial{1};
}

Image::Image(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)), serial_(nextSerial++) {}

} // namespace mewlark
