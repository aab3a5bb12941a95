#pragma once

#include "packs/PetInfo.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mewlark {

// Something in a pack its author should hear about; the pack still loads.
struct PackWarning {
    std::string kind; // a short word for scripts: size, feet, blank, background, head, reach,
                      // sound, key, species, name, folder
    std::string file; // the file it is about; empty for the whole pack
    std::string message;
    friend bool operator==(const PackWarning&, const PackWarning&) = default;
};

// What Mewlark makes of one pack folder.
struct PackReport {
    std::filesystem::path folder;
    bool loads = false;
    std::optional<PetInfo> info;
    int poses = 0;                    // pose images found
    std::vector<std::string> reasons; // why the app skips the pack: its own log lines
    std::vector<PackWarning> warnings;
};

namespace PackCheck {

// Reads the folder as the app does when it loads the pets and when the pet becomes the current
// one, and looks at what an author would want to know besides. The built-in pets are there to
// compare names with.
PackReport check(const std::filesystem::path& folder, const std::filesystem::path& builtInPets);

// One line per reason and per warning ("warning: file: message"), then a verdict line.
std::string text(const PackReport& report);
std::string json(const PackReport& report);

// The farthest from the ground a pose's feet may stop, and the longest sound, before a warning.
int feetSlack(int imageHeight);
inline constexpr double longestSound = 3;

} // namespace PackCheck
} // namespace mewlark
