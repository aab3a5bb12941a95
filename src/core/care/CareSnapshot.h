#pragma once

#include "care/CareModel.h"
#include "care/CareState.h"

#include <filesystem>
#include <mutex>
#include <string>

namespace mewlark {

// The care state as it stood when the main thread last had no work under way, with the file it
// belongs to: what another thread saves when the main thread is stuck and cannot save it.
class CareSnapshot {
  public:
    explicit CareSnapshot(CareModel& model);
    CareSnapshot(const CareSnapshot&) = delete;
    CareSnapshot& operator=(const CareSnapshot&) = delete;

    // On the main thread, between two pieces of work: copies the state if it changed since the
    // last copy. The copy keeps its storage, so the same shape of state allocates nothing again.
    void take();

    struct Saved {
        enum class Outcome { nothing, saved, failed };
        Outcome outcome = Outcome::nothing;
        std::filesystem::path file;
        std::string reason;
    };
    // From any thread: writes the last copy to its file, as the model's own saves do. Nothing
    // before the first copy.
    Saved save() const;

  private:
    CareModel& model_;
    CareSubscription subscription_;
    bool changed_ = true;
    mutable std::mutex mutex_;
    bool held_ = false;
    CareState state_;
    std::filesystem::path file_;
};

} // namespace mewlark
