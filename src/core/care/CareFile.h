#pragma once

#include "care/CareState.h"

#include <filesystem>
#include <optional>
#include <string_view>

// The care file of one pet, "care-<pet id>.json", directly in the user's data folder.
namespace mewlark::CareFile {

// Nothing for an empty id. A "/" (or a "%", or a control character) is written as "%2F" and so on,
// so no id can name a file outside the folder; every ordinary id keeps its plain file name.
std::optional<std::filesystem::path> path(const std::filesystem::path& userFolder,
                                          std::string_view petID);

// The stored state, or nothing when there is no file or it cannot be read. A file that exists but
// cannot be read is copied to "<file>.bad" first, so the next save does not destroy it unseen.
std::optional<CareState> load(const std::filesystem::path& file, CareDate now);

// Creates the folder and replaces the file atomically; false, with the reason, when anything
// failed.
bool save(const std::filesystem::path& file, const CareState& state, std::string* reason = nullptr);
bool saveText(const std::filesystem::path& file, std::string_view text,
              std::string* reason = nullptr);

// Removes what saves killed midway left behind in the user folder: only the temporary files of
// care files. Returns how many went.
int removeLeftovers(const std::filesystem::path& userFolder);

} // namespace mewlark::CareFile
