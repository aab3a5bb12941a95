#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A pet pack shared as an archive (zip, or tar with any compression) or as a folder, read with
// the rules that keep a stranger's file from writing anywhere but into one new pack folder.
namespace mewlark::PackArchive {

struct Limits {
    std::size_t maxEntries = 100;        // a pack has a dozen files
    std::uintmax_t maxBytes = 64u << 20; // unpacked, all files together
};

// What the source holds, looked at before anything is written.
struct Survey {
    std::string packName;           // the folder inside, or the archive's name without suffix
    std::vector<std::string> files; // the pack's file names, in the source's order
    std::uintmax_t bytes = 0;       // as the entries declare them
};

struct Surveyed {
    std::optional<Survey> survey;
    std::string refusal; // why not, when there is no survey
};

// Reads the entries' headers only. Refused: absolute paths, "..", links, device files and
// anything else but plain files and folders, folders inside the pack, more entries or bytes
// than the limits, two pack folders, loose files beside a pack folder, a name twice, no files.
// Left out without a word: the __MACOSX folder and .DS_Store files that macOS adds.
Surveyed survey(const std::filesystem::path& source, const Limits& limits);

// Writes the surveyed files into `folder`, which must exist and be empty, holding to the
// limits while the bytes come (an entry may claim fewer than it holds). The refusal, or empty.
std::string unpack(const std::filesystem::path& source, const Survey& survey,
                   const std::filesystem::path& folder, const Limits& limits);

// The parts of an entry's path, without "." parts; nothing, with the reason, when the path is
// absolute or climbs with "..".
std::optional<std::vector<std::string>> pathParts(const std::string& path, std::string* refusal);

} // namespace mewlark::PackArchive
