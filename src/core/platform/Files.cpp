/*
 * Reads whole files up to a size cap and replaces files so that a reader finds either the old or
 * the new contents. Reads go through readInto, which takes the size from readableSize first and
 * then fills the container to exactly that size. Writes share writeAll, and report success only
 * after the data has been flushed. removeLeftoverTemporaries recognises the names that
 * writeAtomically makes, so both depend on the same suffix.
 */
#include "platform/Files.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mewlark::Files {

namespace {

constexpr std::string_view temporarySuffix = ".XXXXXX";

void report(ReadProblem* problem, bool missing, std::string reason) {
    if (problem)
        *problem = {missing, std::move(reason)};
}

void reportErrno(ReadProblem* problem, int error) {
    // Both errors get one wording; of the rest, only a missing file or a path through something
    // that is not a folder counts as missing.
    if (error == EACCES || error == EPERM)
        report(problem, false, "permission denied");
    else
        report(problem, error == ENOENT || error == ENOTDIR, std::strerror(error));
}

} // namespace

std::optional<std::uintmax_t> readableSize(const std::filesystem::path& file,
                                           std::uintmax_t maxBytes, ReadProblem* problem) {
    struct stat info {};
    // stat follows links, so a link to a regular file is accepted and measured by its target.
    if (::stat(file.c_str(), &info) != 0) {
        reportErrno(problem, errno);
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        report(problem, false, "is a folder, not a file");
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        report(problem, false, "is not a regular file");
        return std::nullopt;
    }
    // A file of exactly maxBytes still passes.
    if (std::uintmax_t(info.st_size) > maxBytes) {
        report(problem, false,
               "too large (" + std::to_string(info.st_size) + " bytes, " +
                   std::to_string(maxBytes) + " at most)");
        return std::nullopt;
    }
    return std::uintmax_t(info.st_size);
}

namespace {

template <typename Container>
bool readInto(const std::filesystem::path& file, std::uintmax_t maxBytes, Container& data,
              ReadProblem* problem) {
    const auto size = readableSize(file, maxBytes, problem);
    if (!size)
        return false;
    // Non-blocking, so a file swapped for a pipe after the check cannot hang the reader.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        reportErrno(problem, errno);
        return false;
    }
    data.resize(std::size_t(*size));
    std::size_t done = 0;
    int readError = 0;
    // read may return less than asked, so it continues where the last one ended. An empty file
    // skips the loop and succeeds with an empty container.
    while (done < data.size()) {
        const ssize_t got = ::read(fd, data.data() + done, data.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            readError = errno;
        if (got <= 0)
            break;
        done += std::size_t(got);
    }
    ::close(fd);
    // Coming up short without an error means the file ended before the size measured above, so the
    // partial data is refused.
    if (done != data.size()) {
        report(problem, false, readError ? std::strerror(readError) : "changed while being read");
        return false;
    }
    return true;
}

template <typename Container>
std::optional<Container> readWhole(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                   ReadProblem* problem) {
    Container data;
    if (!readInto(file, maxBytes, data, problem))
        return std::nullopt;
    return data;
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        // A write may take only part: if 4096 of 10000 bytes go out, the next round starts at the
        // remaining 5904.
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        contents.remove_prefix(std::size_t(written));
    }
    return true;
}

// mkstemp replaces the X's by letters and digits.
bool isTemporaryTail(std::string_view tail) {
    if (tail.size() != temporarySuffix.size() || tail[0] != '.')
        return false;
    for (char c : tail.substr(1))
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace

bool syncFolder(const std::filesystem::path& folder) {
    // The parent path of a bare file name is empty, which stands for the current folder.
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool writeNew(const std::filesystem::path& file, std::string_view contents) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Returning here, before any unlink, leaves a file that already existed untouched.
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when the write
    // failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        ::unlink(file.c_str());
    return ok;
}

std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& file,
                                                   std::uintmax_t maxBytes, ReadProblem* problem) {
    return readWhole<std::vector<std::uint8_t>>(file, maxBytes, problem);
}

bool readBytes(const std::filesystem::path& file, std::uintmax_t maxBytes, FileBytes& bytes,
               ReadProblem* problem) {
    return readInto(file, maxBytes, bytes, problem);
}

std::optional<std::string> readText(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                    ReadProblem* problem) {
    return readWhole<std::string>(file, maxBytes, problem);
}

bool writeAtomically(const std::filesystem::path& file, std::string_view contents,
                     std::string* reason) {
    auto fail = [reason](int error) {
        if (reason)
            *reason = std::strerror(error);
        return false;
    };
    // The temporary lies in the target's own folder because rename cannot cross file systems.
    // mkstemp puts the real name into `temp`, which the rename and the unlink then use.
    std::string temp = file.string() + std::string(temporarySuffix);
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return fail(errno);
    // The new file keeps the mode the user gave the one it replaces; a first one stays private.
    struct stat replaced {};
    // mkstemp creates the file for its owner only; the mask carries over just the permission bits,
    // not set-user-ID and the like.
    if (::stat(file.c_str(), &replaced) == 0)
        ::fchmod(fd, replaced.st_mode & 0777);
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete contents.
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    // errno is saved at once, since the close and unlink that follow may overwrite it.
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(error);
    }
    // The new contents already stand under the target's name here; a failure means only that the
    // rename may not survive a power cut.
    return syncFolder(file.parent_path()) || fail(errno);
}

// Must not run while writeAtomically is at work on an accepted target in this folder, as its live
// temporary looks just like a leftover. A folder that cannot be opened gives 0.
int removeLeftoverTemporaries(const std::filesystem::path& folder,
                              const std::function<bool(std::string_view)>& isOwnTarget) {
    int removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Leaves at least one character for the target and keeps the subtraction below from
        // wrapping: "state.json.a1B2c3" has 17 characters, less 7 for the suffix gives
        // "state.json".
        if (name.size() <= temporarySuffix.size())
            continue;
        const std::string_view target(name.data(), name.size() - temporarySuffix.size());
        std::error_code typeError;
        if (isTemporaryTail(std::string_view(name).substr(target.size())) && isOwnTarget(target) &&
            it->is_regular_file(typeError) && std::filesystem::remove(it->path(), typeError))
            ++removed;
    }
    return removed;
}

} // namespace mewlark::Files
