/*
 * Makes a new pack folder out of a built-in one. The work runs in a fixed order: refuse an
 * existing destination, load the built-in pack to prove it readable and learn its species, fill a
 * staging folder, then put that in place. Since the copies and pet.json are written to the staging
 * folder, the destination only comes into being in the last step. Each failure returns at once
 * with its reason as text.
 */
#include "packs/StarterPack.h"

#include "packs/PetPack.h"
#include "packs/PngFile.h"
#include "platform/Files.h"
#include "platform/StagingFolder.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace mewlark::StarterPack {

namespace fs = std::filesystem;

namespace {

std::string nameFromFolder(const fs::path& folder) {
    std::string name = folder.filename().string();
    // A path ending in a separator has an empty filename, hence the check. The cast is needed
    // because toupper is undefined for negative char values.
    if (!name.empty())
        name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// The pack's files that a built-in pet has: its pose images and its sound.
std::vector<std::string> packFiles(const fs::path& pack) {
    std::vector<std::string> files;
    for (Pose pose : Poses::all)
        files.push_back(std::string(Poses::rawValue(pose)) + ".png");
    for (const char* extension : PetPack::soundExtensions)
        files.push_back(std::string("sound.") + extension);
    // The list starts with every possible name and keeps those that exist as regular files. With
    // the error code, a failed lookup counts as absent instead of throwing.
    std::erase_if(files, [&](const std::string& file) {
        std::error_code error;
        return !fs::is_regular_file(pack / file, error);
    });
    return files;
}

} // namespace

std::string petJson(const std::string& name, const std::string& species) {
    // Keys starting with "//" are notes: Mewlark reads past them.
    nlohmann::ordered_json json = {
        {"//", "A Mewlark pet: this file, one PNG per pose (idle walk run pounce boop watch "
               "sleep catch; eat and squat may be left out) and an optional sound.wav. Check it "
               "with: mewlark --check-pack FOLDER"},
        {"//name", "The pet's name, in the menu, the care panel and its messages. Required."},
        {"name", name},
        {"//species", "\"dog\" makes a dog (its own mischief); anything else is a cat."},
        {"species", species},
        {"//pronoun", "How messages speak of the pet: she, he or they (her, him, them follow)."},
        {"pronoun", "they"},
        {"//sleepFacesLeft", "true when the pet faces left in sleep.png; the other poses face "
                             "right."},
        {"sleepFacesLeft", true}};
    // A folder name may hold bytes that are not valid UTF-8; the replace handler substitutes them
    // where dump would otherwise throw.
    return json.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string write(const fs::path& folder, const fs::path& builtInPack) {
    std::error_code error;
    // Looks at the path itself without following links, so even a link to nothing counts as
    // existing.
    if (fs::exists(fs::symlink_status(folder, error)))
        return folder.string() + " already exists: a new pack needs a new folder";
    auto model = PetPack::load(builtInPack, [](const std::string&) {});
    if (!model)
        return "the built-in pet in " + builtInPack.string() + " cannot be read";
    std::string problem;
    auto staging = StagingFolder::create(folder, &problem);
    if (!staging)
        return problem;
    for (const auto& file : packFiles(builtInPack)) {
        auto bytes = Files::readText(builtInPack / file, PngFile::maxFileBytes);
        if (!bytes || !Files::writeNew(staging->path() / file, *bytes))
            return "cannot copy " + (builtInPack / file).string();
    }
    const std::string json = petJson(nameFromFolder(folder), model->isDog() ? "dog" : "cat");
    if (!Files::writeNew(staging->path() / "pet.json", json))
        return "cannot write pet.json in " + staging->path().string();
    // The folder may have appeared since the first check, so "taken" is answered here again with
    // the same message.
    switch (staging->place(false, &problem)) {
    case StagingFolder::Placed::placed:
        return {};
    case StagingFolder::Placed::taken:
        return folder.string() + " already exists: a new pack needs a new folder";
    case StagingFolder::Placed::failed:
        break;
    }
    return problem;
}

} // namespace mewlark::StarterPack
