#pragma once

#include "packs/PetPack.h"
#include "platform/Canvas.h"

#include <string>

// The contact sheet a pack's author looks at before sharing it: every pose at its own size and
// at the pet's default size, bare with the found head box and the feet line marked, and in the
// santa hat, on a light and on a dark background, under a header naming the pet.
namespace mewlark::PackSheet {

// The pose images must be decoded. `defaultScale` is the pet's size setting out of the box.
Size size(const PetPack& pack, double defaultScale);
void draw(Canvas& canvas, const PetPack& pack, double defaultScale);

// Sheets larger than this on either side are drawn smaller, all of it alike.
inline constexpr double largestSide = 8000;

} // namespace mewlark::PackSheet
