#pragma once

#include "geometry/Geometry.h"
#include "platform/Canvas.h"

#include <filesystem>
#include <functional>

namespace mewlark {

// Renders a picture off screen (no display needed) and writes it as a PNG file.
class PictureWriter {
  public:
    virtual ~PictureWriter() = default;
    virtual bool writePng(Size size, const std::function<void(Canvas&)>& draw,
                          const std::filesystem::path& file) = 0;
};

} // namespace mewlark
