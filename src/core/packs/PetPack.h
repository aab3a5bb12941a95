#pragma once

#include "packs/PetInfo.h"
#include "packs/Pose.h"
#include "packs/SpriteBank.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mewlark {

using SystemLog = std::function<void(const std::string&)>;

// One loaded pet, shared by everything that shows or talks about it. Immutable once built.
class PetPack {
  public:
    // Nothing when the folder is not a valid pack; a pack missing required poses is logged.
    static std::shared_ptr<const PetPack> load(const std::filesystem::path& folder,
                                               const SystemLog& log);

    PetPack(std::string id, std::filesystem::path folder, PetInfo info, SpriteBank sprites,
            std::optional<std::filesystem::path> soundURL);

    const std::string id;
    const std::filesystem::path folder;
    const PetInfo info;
    const SpriteBank sprites;
    const std::optional<std::filesystem::path> soundURL;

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
