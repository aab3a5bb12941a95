/*
 * Builds a report on one pet pack folder and turns it into lines for people or JSON for scripts.
 * The pack is first loaded and its poses decoded with a log that collects every line as a reason;
 * whether that succeeds decides the verdict. A checker then appends warnings, which never alter
 * the verdict. Its look at poses and sound waits for a successful decode, because it measures
 * pixels, while pet.json's keys and names are looked at even for a pack that fails to load.
 */
#include "packs/PackCheck.h"

#include "packs/PetPack.h"
#include "packs/PetReach.h"
#include "packs/PoseMeasures.h"
#include "packs/WavLength.h"
#include "platform/DebugLog.h"
#include "platform/Files.h"
#include "platform/TolerantJson.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace mewlark::PackCheck {

namespace fs = std::filesystem;

namespace {

// Exactly 1.5 still passes: beside an idle image 100 pixels wide, a pose 150 wide is fine and one
// 151 wide is warned about.
constexpr double sizeRatioAllowed = 1.5;
constexpr double solidEdgeShare = 0.9;
constexpr std::uintmax_t longestCompressedSound = 1u << 20;
// Compared exactly, so "Name" with a capital is reported as unknown.
constexpr std::array<std::string_view, 4> knownKeys{"name", "species", "pronoun", "sleepFacesLeft"};

std::string fileName(Pose pose) {
    return std::string(Poses::rawValue(pose)) + ".png";
}

// Works byte by byte, so letters that take several bytes in UTF-8 are not folded as letters. The
// lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can hold.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string sizeText(const Image& image) {
    return std::to_string(image.width()) + " x " + std::to_string(image.height());
}

std::string oneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Keeps references to the report and the built-in pets' path, so both must outlive it; check
// creates it and uses it within a single call.
class Checker {
  public:
    Checker(PackReport& report, const fs::path& builtInPets)
        : report_(report), builtInPets_(builtInPets) {}

    // Needs decoded sprites. Poses without an image are passed over, and the idle image, when
    // there is one, is the yardstick for the others' sizes.
    void poses(const PetPack& pack) {
        const Image* idle = pack.sprites[Pose::idle];
        for (Pose pose : Poses::all) {
            const Image* image = pack.sprites[pose];
            if (!image)
                continue;
            ++report_.poses;
            if (idle && pose != Pose::idle)
                size(pose, *image, *idle);
            pixels(pose, *image);
            if (!pack.sprites.head(pose, pack.nativeFacing(pose) < 0))
                warn("head", fileName(pose),
                     "the santa hat finds no head to sit on (at least two solid pixels side by "
                     "side near the top, on the side the pet faces)");
            // Halving as a double matters at the limit: 600 pixels gives 300 and passes, 601 gives
            // 300.5 and warns, where integer division would have let it through.
            if (image->width() / 2.0 > tuning::PetReach::pounce)
                warn("reach", fileName(pose),
                     "at " + std::to_string(image->width()) +
                         " pixels wide the pose is far larger than the pet's reach: it pounces "
                         "from at most " +
                         std::to_string(int(tuning::PetReach::pounce)) +
                         " pixels away, so the pointer is already under the pet");
        }
    }

    void sound(const PetPack& pack) {
        if (!pack.soundURL) {
            warn("sound", "",
                 "no sound.wav (or sound.mp3, .m4a, .aiff, .caf): the pet makes no sound");
            return;
        }
        const std::string name = pack.soundURL->filename().string();
        if (auto seconds = wavSeconds(*pack.soundURL)) {
            if (*seconds > longestSound)
                warn("sound", name,
                     "plays for " + oneDecimal(*seconds) + " s: a pet's call should last " +
                         oneDecimal(longestSound) + " s at most");
            return;
        }
        std::error_code error;
        // On failure file_size returns the largest possible value, which would look like a huge
        // sound, so the error is tested before the size.
        const auto bytes = fs::file_size(*pack.soundURL, error);
        if (error)
            warn("sound", name, "cannot be read: the pet makes no sound");
        else if (pack.soundURL->extension() != ".wav" && bytes > longestCompressedSound)
            warn("sound", name,
                 "is " + oneDecimal(double(bytes) / (1 << 20)) +
                     " MB, too long for a pet's call of " + oneDecimal(longestSound) +
                     " s at most");
        else if (pack.soundURL->extension() == ".wav")
            warn("sound", name, "is not a WAV file Mewlark can read the length of");
    }

    // Silent when pet.json cannot be read or is no JSON object: what keeps a pack from loading
    // belongs to the reasons, not the warnings.
    void keys(const fs::path& folder) {
        auto text = Files::readText(folder / "pet.json", 1u << 20);
        if (!text)
            return;
        const auto object = TolerantJson::parse(*text);
        if (!object.is_object())
            return;
        for (const auto& [key, value] : object.items()) {
            // "//..." keys are the format's comments, as in the starter pack.
            if (key.starts_with("//") ||
                std::find(knownKeys.begin(), knownKeys.end(), key) != knownKeys.end())
                continue;
            warn("key", "pet.json", "unknown key \"" + key + "\" is ignored");
        }
        // The type is tested first because get<std::string> throws on a number or a list. Case
        // does not matter, so "Dog" passes, but the message quotes the author's own spelling.
        if (auto species = object.find("species");
            species != object.end() && species->is_string()) {
            const std::string value = species->get<std::string>();
            if (lower(value) != "cat" && lower(value) != "dog")
                warn("species", "pet.json",
                     "species \"" + value + "\" is neither cat nor dog: the pet counts as a cat");
        }
    }

    // Compares the pack with each built-in one by display name, ignoring case, and by folder name,
    // exactly; the same built-in pack can earn both warnings. If the built-in folder cannot be
    // opened, the error stops the loop before it starts and nothing is warned about.
    void names(const fs::path& folder, const PetInfo& info) {
        std::error_code error;
        fs::directory_iterator it(builtInPets_, error), end;
        for (; !error && it != end; it.increment(error)) {
            // Asks whether both paths lead to the same folder, so a relative path or a symbolic
            // link to a built-in pack is recognised too.
            if (fs::equivalent(it->path(), folder, error))
                return; // a built-in pack itself
            // The log drops its lines, so that a built-in pack's troubles do not end up among this
            // pack's reasons.
            auto builtIn = PetPack::load(it->path(), [](const std::string&) {});
            if (!builtIn)
                continue;
            if (lower(builtIn->name()) == lower(info.name))
                warn("name", "pet.json",
                     "the name \"" + info.name +
                         "\" is a built-in pet's too: the Pets menu "
                         "would show it twice");
            if (builtIn->id == folder.filename().string())
                warn("folder", "",
                     "the folder name \"" + builtIn->id + "\" is the built-in " + builtIn->name() +
                         "'s: added to your pets, this pack takes its place");
        }
    }

  private:
    // Takes the largest of four ratios, each side divided both ways, so shrinking counts like
    // growing. With idle at 100 x 80 and a pose at 60 x 80, 60/100 is only 0.6 but 100/60 is about
    // 1.67, which warns.
    void size(Pose pose, const Image& image, const Image& idle) {
        const double ratio = std::max(
            {double(image.width()) / idle.width(), double(idle.width()) / image.width(),
             double(image.height()) / idle.height(), double(idle.height()) / image.height()});
        if (ratio > sizeRatioAllowed)
            warn("size", fileName(pose),
                 "is " + sizeText(image) + ", idle.png " + sizeText(idle) +
                     ": the pet jumps in size when it takes this pose");
    }

    void pixels(Pose pose, const Image& image) {
        // Holds no value when the image has no solid pixel, so the blank case must return before
        // the row count is read.
        const auto below = PoseMeasures::rowsBelowFeet(image);
        if (!below) {
            warn("blank", fileName(pose), "has no solid pixel: the pet vanishes in this pose");
            return;
        }
        if (*below > feetSlack(image.height()))
            warn("feet", fileName(pose),
                 "the feet stop " + std::to_string(*below) +
                     " rows above the bottom edge: the pet floats above the ground");
        if (PoseMeasures::opaqueEdgeShare(image) >= solidEdgeShare)
            warn("background", fileName(pose),
                 "the background is not transparent: the pet would sit on a box");
    }

    void warn(std::string kind, std::string file, std::string message) {
        report_.warnings.push_back({std::move(kind), std::move(file), std::move(message)});
    }

    PackReport& report_;
    const fs::path& builtInPets_;
};

} // namespace

// Integer division rounds down and 2 is the floor: a height of 40 gives 1 and so 2, 99 gives 3,
// 100 gives 4.
int feetSlack(int imageHeight) {
    return std::max(2, imageHeight / 25);
}

PackReport check(const fs::path& folder, const fs::path& builtInPets) {
    PackReport report;
    report.folder = folder;
    const SystemLog log = [&](const std::string& line) { report.reasons.push_back(line); };
    std::error_code error;
    // With the error code overload, a path that is missing or cannot be examined also counts as
    // not a folder instead of throwing.
    if (!fs::is_directory(folder, error)) {
        log(escapedForLog("Pet pack " + folder.string() + ": not a folder"));
        return report;
    }
    auto pack = PetPack::load(folder, log);
    if (!pack) {
        // load stops at a bad pet.json; the poses have their say too.
        report.info = PetPack::readInfo(folder, [](const std::string&) {});
        // Only for a pack without usable info: when pet.json is fine, load has reached the poses
        // itself, and a second look would log the same reasons twice.
        if (!report.info)
            PetPack::checkPoses(folder, SpriteBank(folder), log);
    } else {
        report.info = pack->info;
        // Decoding can still fail after load has succeeded, since load checks the files without
        // decoding them; the reasons then grow and the pack counts as skipped.
        report.loads = pack->loadSprites(log);
    }
    Checker checker(report, builtInPets);
    checker.keys(folder);
    if (report.info)
        checker.names(folder, *report.info);
    // loads becomes true only in the branch where pack is not null, so dereferencing it here is
    // valid.
    if (report.loads) {
        checker.poses(*pack);
        checker.sound(*pack);
    }
    return report;
}

// Reasons go out as they were logged, while warnings and the verdict are escaped here, each before
// its newline is added. A warning with no file drops that part: "warning: message".
std::string text(const PackReport& report) {
    std::string out;
    for (const auto& reason : report.reasons)
        out += reason + "\n";
    for (const auto& warning : report.warnings)
        out += escapedForLog("warning: " + (warning.file.empty() ? "" : warning.file + ": ") +
                             warning.message) +
               "\n";
    const std::string count = std::to_string(report.warnings.size()) +
                              (report.warnings.size() == 1 ? " warning" : " warnings");
    if (report.loads) {
        // Reads info without a test, relying on check to have filled it in before it sets loads; a
        // report built elsewhere must keep to that.
        const std::string species = report.info->species.value_or("cat");
        out += escapedForLog(report.folder.string() + ": Mewlark loads this pack: " +
                             report.info->name + " (" + lower(species) + "), " +
                             std::to_string(report.poses) + " poses, " + count) +
               "\n";
    } else {
        out += escapedForLog(report.folder.string() + ": Mewlark skips this pack") + "\n";
    }
    return out;
}

// "name" and "species" appear only when pet.json could be read, and species is null when the pack
// gives none. "warnings" starts as an empty array, so scripts find the key even with nothing to
// report.
std::string json(const PackReport& report) {
    nlohmann::json out = {{"folder", report.folder.string()},
                          {"loads", report.loads},
                          {"poses", report.poses},
                          {"reasons", report.reasons},
                          {"warnings", nlohmann::json::array()}};
    if (report.info) {
        out["name"] = report.info->name;
        out["species"] = report.info->species ? nlohmann::json(*report.info->species) : nullptr;
    }
    for (const auto& warning : report.warnings)
        out["warnings"].push_back(
            {{"kind", warning.kind}, {"file", warning.file}, {"message", warning.message}});
    // Names are bytes from strangers: invalid UTF-8 is replaced, never a reason to fail.
    return out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

} // namespace mewlark::PackCheck
