#include "PointerMailbox.h"
#include "FakeClock.h"

#include <gtest/gtest.h>

namespace mewlark::qt {
namespace {

// Whether each position posted wakes the frames: once until they take it, and not while they
// read the pointer at each frame anyway.
TEST(PointerMailbox, WakesTheFramesOnlyWhenTheyWouldNotLook) {
    test::FakeClock clock;
    PointerMailbox mailbox(clock);
    EXPECT_TRUE(mailbox.post({1, 1}));
    EXPECT_FALSE(mailbox.post({2, 2})) << "woken twice for one burst";
    EXPECT_EQ(mailbox.take(), (Point{2, 2})) << "not the newest";
    EXPECT_EQ(mailbox.take(), std::nullopt) << "taken twice";

    mailbox.frameWillRead();
    clock.advance(1.0 / 60);
    EXPECT_FALSE(mailbox.post({3, 3})) << "woke frames that read anyway";
    EXPECT_EQ(mailbox.take(), (Point{3, 3}));

    clock.advance(PointerMailbox::framesAtLeastEvery);
    EXPECT_TRUE(mailbox.post({4, 4})) << "frames that stopped reading not woken";
}

} // namespace
} // namespace mewlark::qt
