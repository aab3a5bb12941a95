#include "packs/PetPack.h"

#include "platform/Files.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace mewlark {

namespace {
constexpr std::uintmax_t maxPetJsonBytes = 1u << 20;
constexpr std::array<const char*, 5> soundExtensions = {"wav", "mp3", "m4a", "aiff", "caf"};
} // namespace

PetPack::PetPack(std::string id, std::filesystem::path folder, PetInfo info, SpriteBank sprites,
                 std::optional<std::filesystem::path> soundURL)
    : id(std::move(id)), folder(std::move(folder)), info(std::move(info)),
      sprites(std::move(sprites)), soundURL(std::move(soundURL)) {}

std::shared_ptr<const PetPack> PetPack::load(const std::filesystem::path& folder,
                                             const SystemLog& log) {
    auto text = Files::readText(folder / "pet.json", maxPetJsonBytes);
    if (!text)
        return nullptr;
    auto info = PetInfo::decode(*text);
    if (!info)
        return nullptr;
    SpriteBank sprites(folder);
    auto missing = sprites.missing();
    if (!missing.empty()) {
        std::string names;
        for (Pose pose : missing)
            names += (names.empty() ? "" : ", ") + std::string(Poses::rawValue(pose));
        log("Pet pack " + folder.string() + " is missing poses: " + names);
        return nullptr;
    }
    std::optional<std::filesystem::path> sound;
    for (const char* extension : soundExtensions) {
        auto candidate = folder / (std::string("sound.") + extension);
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) {
            sound = candidate;
            break;
        }
    }
    return std::make_shared<const PetPack>(folder.filename().string(), folder, std::move(*info),
                                           std::move(sprites), std::move(sound));
}

std::string PetPack::they() const {
    return info.pronoun.value_or("they");
}

std::string PetPack::them() const {
    auto subject = they();
    if (subject == "she")
        return "her";
    if (subject == "he")
        return "him";
    return "them";
}

std::string PetPack::isAre() const {
    return they() == "they" ? "are" : "is";
}

bool PetPack::isDog() const {
    if (!info.species)
        return false;
    std::string lower = *info.species;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower == "dog";
}

double PetPack::nativeFacing(Pose pose) const {
    if (pose != Pose::sleep)
        return 1;
    return info.sleepFacesLeft.value_or(true) ? -1 : 1;
}

} // namespace mewlark
