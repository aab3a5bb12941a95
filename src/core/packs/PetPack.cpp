/*
 * Builds a PetPack from a folder and answers questions about the pet. load reads pet.json first,
 * then has the pose files checked, and looks for a sound last, giving up at the first stage that
 * fails. Pixels come later: loadSprites decodes them and releaseSprites frees them, both on a
 * const pack, which works because `sprites` is mutable. Problems go to the log with the pack's
 * folder named in the line.
 */
#include "packs/PetPack.h"

#include "platform/DebugLog.h"
#include "platform/Files.h"

#include <algorithm>
#include <cctype>

namespace mewlark {

namespace {
constexpr std::uintmax_t maxPetJsonBytes = 1u << 20;
// The sound library reads the whole file into memory; a meow needs a small fraction of this.
constexpr std::uintmax_t maxSoundBytes = 4u << 20;
constexpr std::array<const char*, 5> soundExtensions = {"wav", "mp3", "m4a", "aiff", "caf"};

} // namespace

PetPack::PetPack(std::string id, std::filesystem::path folder, PetInfo info, SpriteBank sprites,
                 std::optional<std::filesystem::path> soundURL)
    : id(std::move(id)), folder(std::move(folder)), info(std::move(info)),
      soundURL(std::move(soundURL)), sprites(std::move(sprites)) {}

namespace {

// The line is put together first and escaped as a whole, so the folder's name and the reason go
// through the escaping too.
void logProblem(const SystemLog& log, const std::filesystem::path& folder,
                const std::string& what) {
    log(escapedForLog("Pet pack " + folder.string() + ": " + what));
}

std::string fileName(Pose pose) {
    return std::string(Poses::rawValue(pose)) + ".png";
}

// Required poses without a file at all; a file that is there but broken has its own line.
std::string reallyMissing(const SpriteBank& sprites) {
    std::string names;
    for (Pose pose : sprites.missing())
        if (std::none_of(sprites.problems().begin(), sprites.problems().end(),
                         [pose](const SpriteBank::Problem& p) { return p.pose == pose; }))
            names += (names.empty() ? "" : ", ") + std::string(Poses::rawValue(pose));
    return names;
}

// The first sound file present; one that cannot be used is logged, and the pet is silent.
std::optional<std::filesystem::path> findSound(const std::filesystem::path& folder,
                                               const SystemLog& log) {
    for (const char* extension : soundExtensions) {
        const std::string name = std::string("sound.") + extension;
        // Declared inside the loop so that each extension starts with a fresh `missing` and
        // `reason`.
        Files::ReadProblem problem;
        if (Files::readableSize(folder / name, maxSoundBytes, &problem))
            return folder / name;
        // Only a missing file moves the search on. If sound.wav is absent and sound.mp3 is over
        // the limit, the search ends here and sound.m4a is never tried.
        if (!problem.missing) {
            logProblem(log, folder, name + ": " + problem.reason);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<PetInfo> PetPack::readInfo(const std::filesystem::path& folder,
                                         const SystemLog& log) {
    Files::ReadProblem readProblem;
    auto text = Files::readText(folder / "pet.json", maxPetJsonBytes, &readProblem);
    if (!text) {
        logProblem(log, folder,
                   readProblem.missing ? "no pet.json" : "pet.json: " + readProblem.reason);
        return std::nullopt;
    }
    std::string problem;
    auto info = PetInfo::decode(*text, &problem);
    if (!info)
        logProblem(log, folder, "pet.json: " + problem);
    return info;
}

bool PetPack::checkPoses(const std::filesystem::path& folder, const SpriteBank& sprites,
                         const SystemLog& log) {
    // Every problem is logged before the verdict, so the author can mend all the pose files in one
    // go.
    for (const auto& problem : sprites.problems())
        logProblem(log, folder, fileName(problem.pose) + ": " + problem.reason);
    if (auto names = reallyMissing(sprites); !names.empty())
        log(escapedForLog("Pet pack " + folder.string() + " is missing poses: " + names));
    return sprites.isComplete();
}

std::shared_ptr<const PetPack> PetPack::load(const std::filesystem::path& folder,
                                             const SystemLog& log) {
    auto info = readInfo(folder, log);
    if (!info)
        return nullptr;
    SpriteBank sprites(folder);
    if (!checkPoses(folder, sprites, log))
        return nullptr;
    // Reached only by a pack that will load, and a bad sound does not reject it: the pack is built
    // with an empty soundURL.
    auto sound = findSound(folder, log);
    // The folder's own name becomes the id, which the library uses to tell packs apart and the
    // settings use to remember one. The path must not end in a separator, since filename() would
    // then be empty.
    return std::make_shared<const PetPack>(folder.filename().string(), folder, std::move(*info),
                                           std::move(sprites), std::move(sound));
}

bool PetPack::loadSprites(const SystemLog& log) const {
    for (const auto& problem : sprites.decode())
        logProblem(log, folder, fileName(problem.pose) + ": " + problem.reason);
    // The verdict rests on whether the bank is complete, not on whether anything was logged above.
    return sprites.isComplete();
}

void PetPack::releaseSprites() const {
    sprites.release();
}

std::string PetPack::they() const {
    return info.pronoun.value_or("they");
}

std::string PetPack::them() const {
    // "she" and "he" are matched exactly; any other pronoun in pet.json falls through to "them".
    auto subject = they();
    if (subject == "she")
        return "her";
    if (subject == "he")
        return "him";
    return "them";
}

std::string PetPack::isAre() const {
    // Only "they" takes the plural verb, and it is also the default when pet.json names no
    // pronoun. "it" gives "is".
    return they() == "they" ? "are" : "is";
}

bool PetPack::isDog() const {
    if (!info.species)
        return false;
    std::string lower = *info.species;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char outside ASCII can have. "Dog" and "DOG" both match.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower == "dog";
}

double PetPack::nativeFacing(Pose pose) const {
    if (pose != Pose::sleep)
        return 1;
    // Sleep is the one pose that may face left, and does so unless pet.json sets sleepFacesLeft to
    // false.
    return info.sleepFacesLeft.value_or(true) ? -1 : 1;
}

} // namespace mewlark
