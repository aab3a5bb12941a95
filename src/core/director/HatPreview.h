#pragma once

#include "packs/PetPack.h"
#include "platform/PictureWriter.h"

#include <filesystem>

namespace mewlark {

// A contact sheet of every pose of the pack wearing the santa hat, five poses a row.
Size hatPreviewSize(const PetPack& pack);
void drawHatPreview(Canvas& canvas, const PetPack& pack);
void hatPreview(const PetPack& pack, PictureWriter& writer, const std::filesystem::path& file);

} // namespace mewlark
