#pragma once

#include <filesystem>
#include <string>

// Where the one-instance lock and socket live. Whoever can write there can stand in for the
// running Mewlark or keep it from starting, so only a folder of this user's that no one else may
// enter will do, and it must be found again by every later start: $XDG_RUNTIME_DIR when it is
// such a folder, else one made for it in the user's cache folder (never a guessable name in /tmp,
// which another local user could make first).
namespace mewlark::qt::RuntimeFolder {

struct Found {
    std::filesystem::path folder; // empty when no private folder could be had
    std::string warning;          // why $XDG_RUNTIME_DIR was passed over, or why there is none
};

// Makes the fallback folder when it is missing.
Found locate();

// What makes `path` unfit: not a real folder (a symbolic link counts as none), another user's,
// or open to others. Empty when it is a private folder of ours.
std::string whyNotPrivate(const std::filesystem::path& path);

// What makes `path` unfit to be our lock: not a regular file, or another user's. Empty when it
// is one of ours or is not there.
std::string whyNotOurs(const std::filesystem::path& path);

} // namespace mewlark::qt::RuntimeFolder
