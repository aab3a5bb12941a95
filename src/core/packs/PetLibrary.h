#pragma once

#include "packs/PetPack.h"

#include <filesystem>
#include <vector>

namespace mewlark::PetLibrary {

std::filesystem::path userPetsFolder(const std::filesystem::path& userFolder);

// Every valid pack of the built-in folder and the user's pets folder, a user pack winning over a
// built-in one of the same folder name, sorted by name. Creates the user's pets folder.
std::vector<PetPackRef> load(const std::filesystem::path& builtInPets,
                             const std::filesystem::path& userFolder, const SystemLog& log);

// Case-insensitive name order used for the pet list.
bool namesAscending(const std::string& a, const std::string& b);

} // namespace mewlark::PetLibrary
