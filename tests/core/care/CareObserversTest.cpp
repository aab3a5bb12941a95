/*
 * Checks the life of a subscription to care changes: it ends when dropped or cancelled, does not
 * keep the observers alive, and may end or begin during a notification.
 */
#include "care/CareObservers.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace mewlark {
namespace {

// The listeners add 1 and 10, so the total shows who heard what: 11 with both, 21 with the second
// alone, and still 21 after the cancel.
TEST(CareSubscription, EndsWhenDroppedOrCancelled) {
    auto observers = std::make_shared<CareObservers>();
    int heard = 0;
    std::optional<CareSubscription> first{
        CareSubscription(observers, observers->add([&](CareChange) { ++heard; }))};
    CareSubscription second(observers, observers->add([&](CareChange) { heard += 10; }));
    observers->notify(CareChange::state);
    first.reset();
    observers->notify(CareChange::state);
    second.cancel();
    observers->notify(CareChange::state);
    EXPECT_EQ(heard, 21);
    EXPECT_FALSE(second.connected());
}

TEST(CareSubscription, OutlivingTheObserversIsHarmless) {
    auto observers = std::make_shared<CareObservers>();
    CareSubscription subscription(observers, observers->add([](CareChange) {}));
    EXPECT_TRUE(subscription.connected());
    // Drops the last owner, so the subscription has nothing left to leave.
    observers.reset();
    EXPECT_FALSE(subscription.connected());
    subscription.cancel();
}

// A listener that joins during a round is first told in the next one. The function uses its
// captures after ending its own subscription, so notify() has to keep it alive until it returns.
TEST(CareSubscription, ListenersMayLeaveAndJoinWhileBeingTold) {
    auto observers = std::make_shared<CareObservers>();
    std::vector<std::string> heard;
    std::optional<CareSubscription> self;
    std::optional<CareSubscription> late;
    self.emplace(observers, observers->add([&](CareChange) {
        heard.push_back("self");
        self.reset(); // leaves while it runs
        late.emplace(observers, observers->add([&](CareChange) { heard.push_back("late"); }));
    }));
    CareSubscription after(observers,
                           observers->add([&](CareChange) { heard.push_back("after"); }));
    observers->notify(CareChange::lastMessage);
    observers->notify(CareChange::lastMessage);
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "after", "late", "after", "late"}));
}

} // namespace
} // namespace mewlark
