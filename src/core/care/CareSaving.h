#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace mewlark {

// Why the latest save of one care file failed, or nothing since it worked. Saves run on the
// main thread and on a writer thread; each records its outcome here.
class SaveOutcome {
  public:
    void record(std::optional<std::string> failure);
    std::optional<std::string> failure() const;

  private:
    mutable std::mutex mutex_;
    std::optional<std::string> failure_;
};

// Writes the run's first failed care save to the system log, one line with the file and the
// reason; later failures, of any pet, add nothing there: the app shows them until a save works.
class CareSaveLog {
  public:
    explicit CareSaveLog(std::function<void(const std::string&)> write)
        : write_(std::move(write)) {}
    void failed(const std::filesystem::path& file, const std::string& reason);

  private:
    std::function<void(const std::string&)> write_;
    bool written_ = false;
};

} // namespace mewlark
