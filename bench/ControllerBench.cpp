#include "app/AppDelegate.h"
#include "packs/PetLibrary.h"

#include "TestPlatform.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace mewlark {
namespace {

// Building the pet list from the shipped packs: every PNG decoded, every pack checked.
void LibraryLoad(benchmark::State& state) {
    test::TempFolder user;
    for (auto _ : state) {
        auto packs =
            PetLibrary::load(MEWLARK_BUILT_IN_PETS, user.path(), [](const std::string&) {});
        benchmark::DoNotOptimize(packs);
    }
}
BENCHMARK(LibraryLoad)->Unit(benchmark::kMillisecond);

// One 60 Hz frame of the controller with the pointer circling the pet, without any drawing.
void FrameStep(benchmark::State& state) {
    test::TestPlatform fakes;
    std::filesystem::copy(MEWLARK_BUILT_IN_PETS, fakes.builtIn.path(),
                          std::filesystem::copy_options::recursive);
    AppDelegate delegate(fakes.platform);
    delegate.applicationDidFinishLaunching();
    double angle = 0;
    for (auto _ : state) {
        angle += 0.01;
        fakes.desktop.pointerAt = {700 + 300 * std::cos(angle), 400 + 200 * std::sin(angle)};
        fakes.clock.advance(1.0 / 60);
        delegate.tick();
    }
}
BENCHMARK(FrameStep);

} // namespace
} // namespace mewlark
