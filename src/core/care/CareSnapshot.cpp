/*
 * Copies the changed care state under a lock, so another thread can save it without touching the
 * model.
 */
#include "care/CareSnapshot.h"

#include "care/CareFile.h"

namespace mewlark {

CareSnapshot::CareSnapshot(CareModel& model)
    : model_(model), subscription_(model.subscribe([this](CareChange what) {
          if (what == CareChange::state)
              changed_ = true;
      })) {}

void CareSnapshot::take() {
    if (!changed_)
        return;
    changed_ = false;
    std::lock_guard lock(mutex_);
    // Without a file, held_ turns false and save() reports nothing rather than writing an older
    // copy.
    held_ = model_.file().has_value();
    if (!held_)
        return;
    state_ = model_.state();
    file_ = *model_.file();
}

CareSnapshot::Saved CareSnapshot::save() const {
    Saved saved;
    CareState state;
    {
        std::lock_guard lock(mutex_);
        if (!held_)
            return saved;
        state = state_;
        saved.file = file_;
    }
    // The lock is released by now, so slow writing cannot block take().
    const bool written = CareFile::save(saved.file, state, &saved.reason);
    saved.outcome = written ? Saved::Outcome::saved : Saved::Outcome::failed;
    return saved;
}

} // namespace mewlark
