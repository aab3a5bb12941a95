/*
 * Makes a folder under a hidden temporary name beside its target and later moves it into place, in
 * a single rename where the file system allows. `create` makes the empty folder, and `place`
 * renames it onto the target or exchanges the two. `path_` marks ownership throughout: while it is
 * set, the destructor deletes whatever lies under that name, be it an unplaced folder or the old
 * one swapped out. `removeLeftovers` finds by name what interrupted runs left behind.
 */
#include "platform/StagingFolder.h"

#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>

namespace mewlark {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view marker = ".staging-";

// renameat2 is not on every file system; EINVAL says so, and a plain rename stands in.
int renameWith(const fs::path& from, const fs::path& to, unsigned flags) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0 ? 0 : errno;
}

void say(std::string* problem, const std::string& text) {
    if (problem)
        *problem = text;
}

} // namespace

// ".cat.staging-a1B2c3" passes: the marker starts at 4, and 4 + 9 + 6 gives its length of 19. A
// marker at 1 or before would leave no target name between the leading dot and the marker.
bool StagingFolder::isStagingName(const std::string& name) {
    const auto at = name.rfind(marker);
    return name.size() > 1 && name[0] == '.' && at != std::string::npos && at > 1 &&
           name.size() == at + marker.size() + 6;
}

StagingFolder::StagingFolder(fs::path path, fs::path target)
    : path_(std::move(path)), target_(std::move(target)) {}

StagingFolder::StagingFolder(StagingFolder&& other) noexcept
    : path_(std::move(other.path_)), target_(std::move(other.target_)) {
    // Gives up ownership; otherwise the moved-from object's destructor could delete the folder.
    other.path_.clear();
}

StagingFolder::~StagingFolder() {
    std::error_code error;
    if (!path_.empty())
        fs::remove_all(path_, error);
}

std::optional<StagingFolder> StagingFolder::create(const fs::path& target, std::string* problem) {
    const fs::path parent = target.parent_path().empty() ? "." : target.parent_path();
    std::error_code error;
    fs::create_directories(parent, error);
    std::string pattern =
        (parent / ("." + target.filename().string() + std::string(marker) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        say(problem, "cannot make a folder in " + parent.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    return StagingFolder(pattern, target);
}

StagingFolder::Placed StagingFolder::place(bool replace, std::string* problem) {
    Files::syncFolder(path_);
    std::error_code error;
    // symlink_status does not follow links, so a dangling link at the target counts as existing.
    const bool exists = fs::exists(fs::symlink_status(target_, error));
    int failure = 0;
    if (!exists) {
        // The flag makes the rename refuse when something took the name since the check, which
        // comes back as EEXIST.
        failure = renameWith(path_, target_, RENAME_NOREPLACE);
        if (failure == EINVAL)
            failure = std::rename(path_.c_str(), target_.c_str()) == 0 ? 0 : errno;
    } else if (!replace) {
        return Placed::taken;
    } else {
        failure = renameWith(path_, target_, RENAME_EXCHANGE);
        if (failure == EINVAL) {
            // Without an exchange: the old folder steps aside under the staging name first.
            fs::path aside = path_;
            aside += "-old";
            failure = std::rename(target_.c_str(), aside.c_str()) == 0 ? 0 : errno;
            if (!failure && std::rename(path_.c_str(), target_.c_str()) != 0) {
                failure = errno;
                // Puts the old folder back under its name when the new one could not take it.
                std::rename(aside.c_str(), target_.c_str());
            }
            if (!failure)
                fs::remove_all(aside, error);
        }
        // After an exchange the staging name holds the old folder, which the destructor removes.
    }
    // `path_` stays set on this return and the next, so the destructor removes the staged folder.
    if (failure == EEXIST || failure == ENOTEMPTY)
        return Placed::taken;
    if (failure) {
        say(problem,
            "cannot move the new folder to " + target_.string() + ": " + std::strerror(failure));
        return Placed::failed;
    }
    // Kept only after an exchange, when the old folder sits there and the destructor must remove
    // it.
    if (!exists || !fs::exists(path_, error))
        path_.clear();
    Files::syncFolder(target_.parent_path());
    return Placed::placed;
}

int StagingFolder::removeLeftovers(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    fs::directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::error_code removeError;
        if (isStagingName(it->path().filename().string()) &&
            fs::remove_all(it->path(), removeError) > 0)
            ++removed;
    }
    return removed;
}

} // namespace mewlark
