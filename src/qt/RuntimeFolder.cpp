#include "RuntimeFolder.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace mewlark::qt::RuntimeFolder {

namespace fs = std::filesystem;

namespace {

// Without a HOME there is no cache folder of ours, and no safe place to guess.
fs::path cacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && fs::path(cache).is_absolute())
        return cache;
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return fs::path(home) / ".cache";
    return {};
}

// A home shared between machines shares its cache folder, while a lock names its holder by
// process id, which only the holder's machine can check.
std::string hostName() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    std::string safe = name;
    for (char& c : safe)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
            c = '_';
    return safe;
}

// Why lstat failed, from errno. lstat, everywhere here: a symbolic link is judged as itself.
std::string cannotLook() {
    return std::string("cannot be looked at (") + std::strerror(errno) + ")";
}

std::string otherOwner(const struct stat& status) {
    if (status.st_uid == geteuid())
        return {};
    return "belongs to user " + std::to_string(status.st_uid);
}

} // namespace

std::string whyNotPrivate(const fs::path& path) {
    if (!path.is_absolute())
        return "is not an absolute path";
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return cannotLook();
    if (!S_ISDIR(status.st_mode))
        return S_ISLNK(status.st_mode) ? "is a symbolic link, not a folder" : "is not a folder";
    if (std::string problem = otherOwner(status); !problem.empty())
        return problem;
    if ((status.st_mode & 0777) != 0700) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", status.st_mode & 0777);
        return std::string("has mode ") + mode + ", not 0700";
    }
    return {};
}

std::string whyNotOurs(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? std::string() : cannotLook();
    if (!S_ISREG(status.st_mode))
        return S_ISLNK(status.st_mode) ? "is a symbolic link" : "is not a regular file";
    return otherOwner(status);
}

Found locate() {
    Found found;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string problem = whyNotPrivate(runtime);
        if (problem.empty())
            return {runtime, {}};
        found.warning = std::string("$XDG_RUNTIME_DIR (") + runtime + ") " + problem + "; ";
    }
    const fs::path cache = cacheFolder();
    if (cache.empty()) {
        found.warning += "no cache folder either, as HOME is not set";
        return found;
    }
    const fs::path fallback = cache / ("mewlark-runtime-" + hostName());
    std::error_code ignored;
    fs::create_directories(cache, ignored);
    // Made private from the start; one that is already there is judged as it is.
    mkdir(fallback.c_str(), 0700);
    if (const std::string problem = whyNotPrivate(fallback); !problem.empty()) {
        found.warning += fallback.string() + " " + problem;
        return found;
    }
    found.folder = fallback;
    if (!found.warning.empty())
        found.warning += "using " + fallback.string();
    return found;
}

} // namespace mewlark::qt::RuntimeFolder
