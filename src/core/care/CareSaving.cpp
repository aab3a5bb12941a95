/*
 * Keeps the latest save result behind a mutex for several threads, and hands only the first
 * failure to the log writer.
 */
#include "care/CareSaving.h"

namespace mewlark {

void SaveOutcome::record(std::optional<std::string> failure) {
    std::lock_guard lock(mutex_);
    failure_ = std::move(failure);
}

std::optional<std::string> SaveOutcome::failure() const {
    std::lock_guard lock(mutex_);
    // The returned copy is made before the lock is released.
    return failure_;
}

void CareSaveLog::failed(const std::filesystem::path& file, const std::string& reason) {
    if (written_)
        return;
    written_ = true;
    write_("Cannot save the care file " + file.string() + ": " + reason +
           " (trying again at every save)");
}

} // namespace mewlark
