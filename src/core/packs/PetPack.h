#pragma once

#include "packs/PetInfo.h"
#include "packs/Pose.h"
#include "packs/SpriteBank.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mewlark {

using SystemLog = std::function<void(const std::string&)>;

// One loaded pet, shared by everything that shows or talks about it. Immutable once built, but
// for its sprites' pixels: they are decoded only while the pack is the current one.
class PetPack {
  public:
    // Nothing when the folder is not a valid pack. Every reason is logged, one line each: poses
    // that are missing, and each file that is there but cannot be used. Pose files are checked
    // without being decoded.
    static std::shared_ptr<const PetPack> load(const std::filesystem::path& folder,
                                               const SystemLog& log);

    // The two halves of load's checks, each logging its reasons: pet.json decoded, and the pose
    // files there and usable (true when none is missing).
    static std::optional<PetInfo> readInfo(const std::filesystem::path& folder,
                                           const SystemLog& log);
    static bool checkPoses(const std::filesystem::path& folder, const SpriteBank& sprites,
                           const SystemLog& log);

    // The pack's sound is the first of sound.wav, sound.mp3, ... that is there.
    static constexpr std::array<const char*, 5> soundExtensions = {"wav", "mp3", "m4a", "aiff",
                                                                   "caf"};

    PetPack(std::string id, std::filesystem::path folder, PetInfo info, SpriteBank sprites,
            std::optional<std::filesystem::path> soundURL);

    const std::string id;
    const std::filesystem::path folder;
    const PetInfo info;
    const std::optional<std::filesystem::path> soundURL;
    // Holds the pixels only between loadSprites and releaseSprites.
    mutable SpriteBank sprites;

    // Decodes the pose images when the pack becomes the current one. False, with the reasons
    // logged, when a required pose turns out not to decode; the pack cannot be shown then.
    bool loadSprites(const SystemLog& log) const;
    // Frees the pixels when another pack has taken this one's place everywhere.
    void releaseSprites() const;

    const std::string& name() const { return info.name; }
    std::string they() const;
    std::string them() const;
    std::string isAre() const;
    bool isDog() const;
    // +1 when the pose's image faces right, -1 when it faces left.
    double nativeFacing(Pose pose) const;
};

using PetPackRef = std::shared_ptr<const PetPack>;

} // namespace mewlark
