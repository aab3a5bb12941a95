#pragma once

#include "app/AppDelegate.h"
#include "platform/Settings.h"

#include "PackFixture.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace mewlark::test {

// The one pet a test launches the controller with, and how the desktop stands then.
struct PetLaunch {
    std::string folder = "a"; // in the built-in packs; the pet's id
    std::string petJson = test::petJson("Alfie");
    int width = 200, height = 150;     // of every pose's picture
    std::optional<Point> pointer = {}; // none: where the fake desktop has it
    std::optional<double> size = {};   // the size setting; none: left unset
};

// A controller over the fakes. A plain value, so that a test can make one for each round of a
// loop or set up what a launch reads (the log, the launch options) before launching it.
struct ControllerRig {
    TestPlatform fakes;
    AppDelegate delegate;

    explicit ControllerRig(LaunchOptions options = {})
        : delegate{fakes.platform, std::move(options)} {}

    // Writes the pet's pack, and puts the pointer and the size where it says.
    void prepare(const PetLaunch& pet = {}) {
        writePack(fakes.builtIn / pet.folder, pet.petJson, requiredPoses(), pet.width, pet.height);
        if (pet.pointer)
            fakes.desktop.pointerAt = *pet.pointer;
        if (pet.size)
            fakes.preferences.setNumber(Settings::sizeKey, *pet.size);
    }
    AppDelegate::Launch launch(const PetLaunch& pet = {}) {
        prepare(pet);
        return delegate.applicationDidFinishLaunching();
    }

    FakeWindow& window() { return fakes.windows.first(WindowLevel::pet); }
    Cat& cat() { return delegate.pet(); }
    CareModel& care() { return delegate.care(); }
    PropsLayer& props() { return delegate.props(); }
    // Steps of the simulation at 60 Hz, as the frames run them.
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            fakes.clock.advance(1.0 / 60);
            delegate.tick();
        }
    }
};

// A fixture whose controller has launched with `pet` before each test. A derived fixture's
// constructor runs before the launch, so what it sets up there is in place for it.
class LaunchedPet : public testing::Test, public ControllerRig {
  protected:
    explicit LaunchedPet(PetLaunch pet = {.pointer = Point{500, 300}}, LaunchOptions options = {})
        : ControllerRig(std::move(options)), pet_(std::move(pet)) {}

    void SetUp() override { ASSERT_EQ(launch(pet_), AppDelegate::Launch::running); }

  private:
    PetLaunch pet_;
};

} // namespace mewlark::test
