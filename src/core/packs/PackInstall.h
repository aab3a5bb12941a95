#pragma once

#include "packs/PackArchive.h"
#include "packs/PackCheck.h"

#include <filesystem>
#include <string>
#include <vector>

// Adds a pack from a zip (or tar) file or a folder to the user's pets.
namespace mewlark::PackInstall {

struct Request {
    std::filesystem::path source;
    std::filesystem::path petsFolder;  // the user's
    std::filesystem::path builtInPets; // to compare names with
    bool replace = false;              // an installed pack of the same name
    PackArchive::Limits limits = {};
};

struct Result {
    enum class Status {
        added,
        replaced,
        taken,  // a pack of that name is there already and replacing was not asked for
        refused // the source breaks a rule, or the pack would be skipped
    } status = Status::refused;
    std::string id;                   // the pack's folder name
    std::filesystem::path target;     // its folder among the user's pets
    std::string refusal;              // one line why, unless added or replaced
    std::vector<std::string> reasons; // why the app would skip the pack, in its words
    std::vector<PackWarning> warnings;
    std::optional<PetInfo> info;

    bool installed() const { return status == Status::added || status == Status::replaced; }
};

// Looks at every entry before writing anything, unpacks into a hidden folder beside the target,
// checks the pack there as the app would load it, and only then moves it into place.
Result add(const Request& request);

// What the command line says about it, one line each.
std::string text(const Result& result, const std::filesystem::path& source);

} // namespace mewlark::PackInstall
