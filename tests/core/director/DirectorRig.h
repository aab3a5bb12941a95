#pragma once

#include "CatRigAccess.h"
#include "LaunchedPet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace mewlark::test {

// Equal up to rounding: sizes such as 0.6 have no exact binary form.
inline testing::AssertionResult near(Point a, Point b) {
    if (std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

// A launched controller over the fakes, with a pet named Alfie (or a dog named Rex) parked on a
// 1600 x 1000 screen whose scene spots are easy to script: units of 0.5 give (800, 500).
class DirectorRig : public testing::Test, public ControllerRig {
  protected:
    void launch(const std::string& petJson = test::petJson("Alfie")) {
        fakes.desktop.screenList = {{{{0, 0}, {1600, 1000}}, {{0, 0}, {1600, 1000}}}};
        ASSERT_EQ(ControllerRig::launch({.folder = "pet", .petJson = petJson}),
                  AppDelegate::Launch::running);
        cat().enter(CatState::idle, 0);
    }
    void launchDog() { launch(R"({"name": "Rex", "species": "dog"})"); }

    void script(std::initializer_list<double> units) {
        fakes.random.script.insert(fakes.random.script.end(), units);
    }
    void unlock(const std::string& extra) {
        CareState state = delegate.care().state();
        state.unlocked.push_back(extra);
        delegate.care().setState(state);
    }
    // The season on by the user's choice, with the tree near the bottom-right corner.
    void putUpTheTree() {
        unlock("seasonal");
        fakes.preferences.setBoolean("christmas", true);
        delegate.christmas().apply();
    }
    // Lets the pet arrive where it is going at once, as the walk would end.
    void arrive() {
        ASSERT_TRUE(cat().goal());
        CatRigAccess::arrive(cat());
    }
    bool hasBubble(const std::string& text) {
        return std::ranges::any_of(delegate.pet().look().particles,
                                   [&](const Particle& p) { return p.text == text; });
    }
};

} // namespace mewlark::test
