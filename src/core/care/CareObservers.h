#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace mewlark {

enum class CareChange { state, lastMessage, festive, saving };
using CareObserver = std::function<void(CareChange)>;

// The listeners of one care model. Listeners may come and go while a change is being told.
class CareObservers {
  public:
    std::size_t add(CareObserver observer);
    void remove(std::size_t id);
    void notify(CareChange what);

  private:
    struct Entry {
        std::size_t id;
        std::shared_ptr<const CareObserver> observer; // empty once removed
    };
    std::vector<Entry> entries_;
    std::size_t nextID_ = 0;
    int notifying_ = 0;
};

// Listening to a care model until this is destroyed or cancelled; outliving the model is safe.
class CareSubscription {
  public:
    CareSubscription() = default;
    CareSubscription(std::weak_ptr<CareObservers> observers, std::size_t id)
        : observers_(std::move(observers)), id_(id) {}
    CareSubscription(CareSubscription&& other) noexcept { *this = std::move(other); }
    CareSubscription& operator=(CareSubscription&& other) noexcept;
    CareSubscription(const CareSubscription&) = delete;
    CareSubscription& operator=(const CareSubscription&) = delete;
    ~CareSubscription() { cancel(); }

    // False once cancelled or once the model is gone.
    bool connected() const { return !observers_.expired(); }
    void cancel();

  private:
    std::weak_ptr<CareObservers> observers_;
    std::size_t id_ = 0;
};

} // namespace mewlark
