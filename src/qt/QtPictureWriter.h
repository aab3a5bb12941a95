/*
 * Declares the Qt picture writer, which reports failure through its result, not by exceptions.
 */
#pragma once

#include "platform/PictureWriter.h"

namespace mewlark::qt {

class QtPictureWriter : public PictureWriter {
  public:
    bool writePng(Size size, const std::function<void(Canvas&)>& draw,
                  const std::filesystem::path& file) override;
};

} // namespace mewlark::qt
