/*
 * A shared fixture for tests that need a running controller: SetUp writes the pack and places the
 * pointer before launching, so the launch finds both.
 */
#pragma once

#include "app/AppDelegate.h"

#include "PackFixture.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

namespace mewlark::test {

// A controller launched with one pet, Alfie, beside a pointer at (500, 300).
class LaunchedPet : public testing::Test {
  protected:
    // Must stay declared before delegate, which is built from its platform and destroyed before
    // it.
    TestPlatform fakes;
    AppDelegate delegate{fakes.platform};

    void SetUp() override {
        writePack(fakes.builtIn / "a", petJson("Alfie"), requiredPoses(), 200, 150);
        fakes.desktop.pointerAt = {500, 300};
        ASSERT_EQ(delegate.applicationDidFinishLaunching(), AppDelegate::Launch::running);
    }
    FakeWindow& window() { return fakes.windows.first(WindowLevel::pet); }
    Cat& cat() { return delegate.pet(); }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so each tick sees a sixtieth of a second gone by.
            fakes.clock.advance(1.0 / 60);
            delegate.tick();
        }
    }
};

} // namespace mewlark::test
