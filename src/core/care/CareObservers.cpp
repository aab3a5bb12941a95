#include "care/CareObservers.h"

#include <algorithm>

namespace mewlark {

std::size_t CareObservers::add(CareObserver observer) {
    entries_.push_back({nextID_, std::make_shared<const CareObserver>(std::move(observer))});
    return nextID_++;
}

void CareObservers::remove(std::size_t id) {
    auto entry = std::ranges::find(entries_, id, &Entry::id);
    if (entry == entries_.end())
        return;
    // The list is only shortened outside a notification, so the loop below keeps its place.
    entry->observer.reset();
    if (notifying_ == 0)
        entries_.erase(entry);
}

void CareObservers::notify(CareChange what) {
    ++notifying_;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        // A held copy keeps the listener alive should it remove itself while it runs.
        if (auto observer = entries_[i].observer)
            (*observer)(what);
    if (--notifying_ == 0)
        std::erase_if(entries_, [](const Entry& entry) { return !entry.observer; });
}

CareSubscription& CareSubscription::operator=(CareSubscription&& other) noexcept {
    if (this != &other) {
        cancel();
        observers_ = std::move(other.observers_);
        id_ = other.id_;
        other.observers_.reset();
    }
    return *this;
}

void CareSubscription::cancel() {
    if (auto observers = observers_.lock())
        observers->remove(id_);
    observers_.reset();
}

} // namespace mewlark
