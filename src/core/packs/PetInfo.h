#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mewlark {

// The contents of a pack's pet.json.
struct PetInfo {
    std::string name;
    std::optional<std::string> species;
    std::optional<std::string> pronoun;
    std::optional<bool> sleepFacesLeft;
    friend bool operator==(const PetInfo&, const PetInfo&) = default;

    // Nothing when the text is not JSON, "name" is missing or null, or a key has a wrong type;
    // `problem` then says which, for the pack's author.
    static std::optional<PetInfo> decode(std::string_view json, std::string* problem = nullptr);
};

} // namespace mewlark
