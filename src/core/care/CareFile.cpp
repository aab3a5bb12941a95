/*
 * Maps a pet id to a file name and moves the care state between that file and memory as JSON.
 * Loading yields a state or nothing, and both ways of saving end in one atomic write. The cleanup
 * recognises care files by the same prefix and ending that `path` puts on them.
 */
#include "care/CareFile.h"

#include "care/CareStateJson.h"
#include "platform/DebugLog.h"
#include "platform/Files.h"

#include <cstdio>

namespace mewlark::CareFile {

namespace {

// A care file is a few hundred bytes; anything this big is not one.
constexpr std::uintmax_t maxCareFileBytes = 1u << 20;

// Taken as unsigned, the bytes of a UTF-8 letter are 0x80 or more and pass unescaped; as negative
// chars they would fall under 0x20.
bool needsEscape(unsigned char c) {
    return c == '/' || c == '%' || c < 0x20 || c == 0x7f;
}

std::string escapedFileName(std::string_view petID) {
    std::string name;
    for (unsigned char c : petID) {
        if (needsEscape(c)) {
            char escape[4];
            // Three characters and the closing null fill the buffer: "a/b" becomes "a%2Fb". An id
            // that really holds "a%2Fb" becomes "a%252Fb", so the two never share a file.
            std::snprintf(escape, sizeof escape, "%%%02X", unsigned(c));
            name += escape;
        } else {
            name += char(c);
        }
    }
    return name;
}

void keepUnreadable(const std::filesystem::path& file) {
    std::filesystem::path copy = file;
    copy += ".bad";
    std::error_code error;
    // Overwriting keeps only the latest unreadable copy, and the error code turns a failed copy
    // into a log line instead of an exception.
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error)
        dlog("care file " + file.string() + " cannot be read and could not be copied (" +
             error.message() + "); the next save replaces it");
    else
        dlog("care file " + file.string() + " cannot be read; kept a copy at " + copy.string() +
             " and starting from the defaults");
}

} // namespace

std::optional<std::filesystem::path> path(const std::filesystem::path& userFolder,
                                          std::string_view petID) {
    if (petID.empty())
        return std::nullopt;
    return userFolder / ("care-" + escapedFileName(petID) + ".json");
}

std::optional<CareState> load(const std::filesystem::path& file, CareDate now) {
    std::error_code error;
    // A check that itself fails also counts as no file, and then no copy is made.
    if (!std::filesystem::exists(file, error))
        return std::nullopt;
    std::optional<CareState> state;
    if (auto text = Files::readText(file, maxCareFileBytes))
        state = CareStateJson::decode(*text, now);
    // Reached both when the text could not be read and when it did not decode.
    if (!state)
        keepUnreadable(file);
    return state;
}

bool save(const std::filesystem::path& file, const CareState& state, std::string* reason) {
    return saveText(file, CareStateJson::encode(state), reason);
}

bool saveText(const std::filesystem::path& file, std::string_view text, std::string* reason) {
    std::error_code error;
    // An existing folder makes this return false without an error, so the error code is tested and
    // not the result.
    std::filesystem::create_directories(file.parent_path(), error);
    // The folder's own failure says more than the write's that follows ("Read-only file
    // system" rather than "No such file or directory").
    if (error) {
        if (reason)
            *reason = error.message();
        return false;
    }
    return Files::writeAtomically(file, text, reason);
}

int removeLeftovers(const std::filesystem::path& userFolder) {
    return Files::removeLeftoverTemporaries(userFolder, [](std::string_view target) {
        return target.starts_with("care-") && target.ends_with(".json");
    });
}

} // namespace mewlark::CareFile
