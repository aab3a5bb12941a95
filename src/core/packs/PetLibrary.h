#pragma once

#include "packs/PetPack.h"

#include <filesystem>
#include <locale>
#include <vector>

namespace mewlark::PetLibrary {

std::filesystem::path userPetsFolder(const std::filesystem::path& userFolder);

// What a look through both places found.
struct Found {
    std::vector<PetPackRef> packs;
    std::size_t unusable = 0; // folders that are not valid packs, each with its reasons logged
};

// Every valid pack of the built-in folder and the user's pets folder, a user pack winning over a
// built-in one of the same folder name, sorted by name. Creates the user's pets folder. No pack's
// pose images are decoded: that waits until a pack becomes the current one.
Found scan(const std::filesystem::path& builtInPets, const std::filesystem::path& userFolder,
           const SystemLog& log);
std::vector<PetPackRef> load(const std::filesystem::path& builtInPets,
                             const std::filesystem::path& userFolder, const SystemLog& log);

// The pet list's order: the user's locale's collation, ignoring case; plain code point order
// under the C locale. Names that differ only in case are not ascending either way.
bool namesAscending(const std::string& a, const std::string& b);
bool namesAscending(const std::string& a, const std::string& b, const std::locale& locale);

} // namespace mewlark::PetLibrary
