#include "AllocationCounter.h"

#include "FakeSound.h"
#include "RecordingCanvas.h"
#include "packs/PetPack.h"
#include "pet/Cat.h"
#include "pet/CatView.h"
#include "platform/JsonFilePreferences.h"
#include "platform/Settings.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace mewlark::bench {
namespace {

// A fast, fixed sequence: the bench measures the pet, not a random engine.
class SplitMix : public Random {
  public:
    double uniform(double a, double b) override { return a + unit() * (b - a); }
    int uniformInt(int lo, int hi) override {
        return lo + int(unit() * (hi - lo + 1)) % (hi - lo + 1);
    }

  private:
    double unit() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return double((z ^ (z >> 31)) >> 11) / double(1ull << 53);
    }
    std::uint64_t state_ = 42;
};

// A canvas that draws nothing: what remains is the view's own work.
class NullCanvas : public Canvas {
  public:
    void save() override {}
    void restore() override {}
    void translate(double, double) override {}
    void rotate(double) override {}
    void scale(double, double) override {}
    void setOpacity(double) override {}
    void drawImage(const Image& image, Rect destination) override {
        benchmark::DoNotOptimize(&image);
        benchmark::DoNotOptimize(destination);
    }
    void fillRect(Rect, Color) override {}
    void fillOval(Rect, Color) override {}
    void fillRoundedRect(Rect, double, Color) override {}
    void strokeRect(Rect, double, Color) override {}
    void strokeOval(Rect, double, Color) override {}
    void strokeRoundedRect(Rect, double, double, Color) override {}
    void strokeLine(Point, Point, double, Color) override {}
    void drawText(std::string_view text, Point origin, const Font&, Color) override {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(origin);
    }
    void drawHaloText(std::string_view text, Point origin, const Font& font, Color color,
                      Color) override {
        drawText(text, origin, font, color);
    }
    Size measureText(std::string_view, const Font&) override { return {}; }
};

// The shipped cat over the preferences store the application uses, read from memory.
struct Scene {
    JsonFilePreferences preferences{"/nonexistent/mewlark-bench/settings.json"};
    Settings settings{preferences};
    SplitMix random;
    test::FakeSoundSystem sounds;
    Cat cat;

    explicit Scene(double size)
        : cat(PetPack::load(std::filesystem::path(MEWLARK_BUILT_IN_PETS) / "cat",
                            [](const std::string&) {}),
              settings, random, sounds) {
        // Only an in-memory copy changes: the store's folder does not exist.
        settings.setSize(size);
        cat.teleport({700, 400});
    }
};

constexpr double frame = 1.0 / 60;

// The pointer circles the screen: the pet chases, pounces, lands happy and makes hearts.
Point circling(double t) {
    const double angle = 2 * std::numbers::pi * 0.25 * t;
    return {700 + 350 * std::cos(angle), 450 + 250 * std::sin(angle)};
}

void reportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs/frame"] =
        benchmark::Counter(double(allocations() - before) / double(state.iterations()),
                           benchmark::Counter::kAvgThreads);
}

void CatUpdateChasing(benchmark::State& state) {
    Scene scene(0.6);
    double t = 0;
    int pounces = 0, travelling = 0;
    for (int i = 0; i < 3600; ++i, t += frame) { // a minute of warm-up reaches steady state
        const CatState before = scene.cat.state();
        scene.cat.update(frame, circling(t));
        pounces += before != CatState::pouncing && scene.cat.state() == CatState::pouncing;
        travelling +=
            scene.cat.state() == CatState::walking || scene.cat.state() == CatState::running;
    }
    // What the warm-up minute looked like, so the figure is known to cover a lively pet.
    state.counters["pounces/min"] = pounces;
    state.counters["travelling%"] = travelling / 36.0;
    const std::size_t before = allocations();
    for (auto _ : state) {
        scene.cat.update(frame, circling(t));
        t += frame;
    }
    reportAllocations(state, before);
}
BENCHMARK(CatUpdateChasing);

// Times frames with the pointer resting at the paw, after ten seconds of warm-up.
void timeWithPointerAtPaw(benchmark::State& state, Scene& scene) {
    const Point still = scene.cat.pawPoint();
    for (int i = 0; i < 600; ++i)
        scene.cat.update(frame, still);
    const std::size_t before = allocations();
    for (auto _ : state)
        scene.cat.update(frame, still);
    reportAllocations(state, before);
}

// Idle, booping the pointer now and then, happy with hearts.
void CatUpdateResting(benchmark::State& state) {
    Scene scene(0.6);
    timeWithPointerAtPaw(state, scene);
}
BENCHMARK(CatUpdateResting);

// Digging over and over: dust on every frame, held at the particle limit.
void CatUpdateDigging(benchmark::State& state) {
    Scene scene(0.6);
    scene.cat.listen({.onActivityEnd = [&](Activity) { scene.cat.perform(Activity::dig); }});
    scene.cat.perform(Activity::dig);
    timeWithPointerAtPaw(state, scene);
}
BENCHMARK(CatUpdateDigging);

// The pet at size 1.2 in a hat, tilted, lifted and squashed, with five hearts and a bubble in the
// air.
CatLook lookForDrawing(Scene& scene) {
    scene.cat.wearHat(true);
    scene.cat.spawnHearts(5);
    scene.cat.bubble("+1");
    CatLook look = scene.cat.look();
    for (auto& particle : look.particles)
        particle.age = 0.5;
    look.tilt = 6;
    look.lift = 12;
    look.squash = 0.94;
    return look;
}

void DrawPetNullCanvas(benchmark::State& state) {
    Scene scene(1.2);
    const CatLook look = lookForDrawing(scene);
    CatView view;
    view.show(scene.cat.pack(), scene.settings, look);
    view.feet = {200, 40};
    NullCanvas canvas;
    view.draw(canvas, {400, 400}); // finds and caches the head once
    const std::size_t before = allocations();
    for (auto _ : state)
        view.draw(canvas, {400, 400});
    reportAllocations(state, before);
}
BENCHMARK(DrawPetNullCanvas);

void DrawPetRecordingCanvas(benchmark::State& state) {
    Scene scene(1.2);
    const CatLook look = lookForDrawing(scene);
    CatView view;
    view.show(scene.cat.pack(), scene.settings, look);
    view.feet = {200, 40};
    test::RecordingCanvas canvas;
    for (auto _ : state) {
        canvas.ops.clear();
        canvas.calls.clear();
        view.draw(canvas, {400, 400});
    }
    state.counters["ops"] = double(canvas.ops.size());
}
BENCHMARK(DrawPetRecordingCanvas);

} // namespace
} // namespace mewlark::bench
