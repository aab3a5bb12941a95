#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace mewlark::test {

// What may lie where Mewlark keeps its lock and socket: its own private folder, or what another
// local user (or an accident) left there first.
enum class Thing {
    privateFolder,
    openFolder,          // ours, but anyone may write in it
    othersFolder,        // private, but another user's
    linkToPrivateFolder, // a symbolic link, whoever made it, to a private folder of ours
    file,
    othersFile,
    linkToFile,
};

// Names the thing in the names of test cases.
inline std::ostream& operator<<(std::ostream& out, Thing thing) {
    constexpr const char* names[] = {"privateFolder",       "openFolder", "othersFolder",
                                     "linkToPrivateFolder", "file",       "othersFile",
                                     "linkToFile"};
    return out << names[int(thing)];
}

// The user id of "nobody" on Debian.
inline constexpr uid_t nobody = 65534;

// Puts `thing` at `path`, in place of whatever was there. False when that takes root (giving a
// thing to another user) and this is not root.
inline bool put(Thing thing, const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    if ((thing == Thing::othersFolder || thing == Thing::othersFile) && geteuid() != 0)
        return false;
    fs::remove_all(path);
    const fs::path target = path.string() + "-target";
    switch (thing) {
    case Thing::privateFolder:
    case Thing::openFolder:
    case Thing::othersFolder:
        fs::create_directories(path);
        chmod(path.c_str(), thing == Thing::openFolder ? 0777 : 0700);
        break;
    case Thing::linkToPrivateFolder:
        put(Thing::privateFolder, target);
        fs::create_symlink(target, path);
        break;
    case Thing::file:
    case Thing::othersFile:
        std::ofstream(path) << "12345\nmewlark\n";
        break;
    case Thing::linkToFile:
        put(Thing::file, target);
        fs::create_symlink(target, path);
        break;
    }
    if (thing == Thing::othersFolder || thing == Thing::othersFile)
        return chown(path.c_str(), nobody, nobody) == 0;
    return true;
}

} // namespace mewlark::test
