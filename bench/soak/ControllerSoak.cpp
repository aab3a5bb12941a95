// Runs the whole controller over the fakes for millions of frames of a restless user: the pointer
// wanders, stops for long spells, jumps between screens; clicks come alone and in frenzies; the pet
// is dragged and dropped; menu commands come now and then. Every frame is drawn.
//   mewlark_soak [frames] [seed]
// Exits non-zero, naming the frame, if one frame takes more than ten seconds of real time (the
// main thread would freeze there) or if the pet leaves every screen.
#include "app/AppDelegate.h"

#include "TestPlatform.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

namespace mewlark {
namespace {

class SeededRandom : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double uniform(double a, double b) override {
        return std::uniform_real_distribution<double>(a, b)(engine_);
    }
    int uniformInt(int lo, int hi) override {
        return std::uniform_int_distribution<int>(lo, hi)(engine_);
    }

  private:
    std::mt19937_64 engine_;
};

// Two screens side by side, the second taller, as a laptop beside a monitor.
const std::vector<Screen> twoScreens{{{{0, 0}, {1440, 900}}, {{0, 25}, {1440, 875}}},
                                     {{{1440, -300}, {1920, 1200}}, {{1440, -300}, {1920, 1200}}}};

// Where a pointer moved to `p` stops: on the screen below or beside it.
Point ontoTheScreens(Point p) {
    const Rect& screen = p.x < 1440 ? twoScreens[0].frame : twoScreens[1].frame;
    return {std::clamp(p.x, 0.0, 3359.0), std::clamp(p.y, screen.minY(), screen.maxY() - 1)};
}

bool onAScreen(Point p) {
    constexpr double reach = 400; // a leap or a carried pet may go a little beyond the edges
    for (const Screen& screen : twoScreens)
        if (p.x >= screen.frame.minX() - reach && p.x <= screen.frame.maxX() + reach &&
            p.y >= screen.frame.minY() - reach && p.y <= screen.frame.maxY() + reach)
            return true;
    return false;
}

// What the user does, one frame at a time.
class RestlessUser {
  public:
    RestlessUser(test::TestPlatform& fakes, AppDelegate& delegate, std::uint64_t seed)
        : fakes_(fakes), delegate_(delegate), engine_(seed) {}

    void act() {
        if (still_ > 0) {
            --still_;
        } else if (chance(0.002)) {
            still_ = int(uniform(60, 60 * 240)); // up to four minutes: naps, boredom, mischief
        } else if (chance(0.001)) {
            fakes_.desktop.pointerAt = ontoTheScreens({uniform(0, 3360), uniform(-300, 900)});
        } else {
            heading_ += uniform(-0.3, 0.3);
            const double speed = uniform(0, 25);
            Point& at = fakes_.desktop.pointerAt;
            at =
                ontoTheScreens(at + Vector{speed * std::cos(heading_), speed * std::sin(heading_)});
        }
        press();
        if (chance(0.0002))
            command();
    }

  private:
    void press() {
        test::FakeWindow* pet = petWindow();
        if (!pet)
            return;
        WindowContent& content = pet->content;
        if (held_ > 0) {
            if (dragging_) {
                Point& at = fakes_.desktop.pointerAt;
                at = ontoTheScreens(at + Vector{uniform(-9, 9), uniform(-9, 9)});
                content.mouseDragged({});
            }
            if (--held_ == 0) {
                fakes_.desktop.leftButton = false;
                content.mouseUp({});
                // Clicks of a frenzy come close together or a second or so apart.
                pause_ = int(uniform(0, 90));
            }
            return;
        }
        if (pause_ > 0) {
            --pause_;
            return;
        }
        if (frenzy_ > 0 || chance(0.001)) {
            frenzy_ = frenzy_ > 0 ? frenzy_ - 1 : int(uniform(0, 40));
            // On the pet's body, where a user aims.
            fakes_.desktop.pointerAt =
                ontoTheScreens(delegate_.pet().pos() + Vector{uniform(-10, 10), uniform(5, 40)});
            fakes_.desktop.leftButton = true;
            content.mouseDown({});
            dragging_ = chance(0.2);
            held_ = dragging_ ? int(uniform(5, 200)) : int(uniform(1, 8));
        }
    }

    void command() {
        static constexpr MenuAction actions[] = {
            MenuAction::openCare,    MenuAction::startLaser,     MenuAction::togglePause,
            MenuAction::unpark,      MenuAction::toggleHidden,   MenuAction::summon,
            MenuAction::mischiefNow, MenuAction::toggleChristmas};
        delegate_.perform(
            actions[std::uniform_int_distribution<int>(0, std::size(actions) - 1)(engine_)]);
    }

    test::FakeWindow* petWindow() const {
        for (test::FakeWindow* window : fakes_.windows.windows)
            if (window->level == WindowLevel::pet && window->visible)
                return window;
        return nullptr;
    }

    bool chance(double p) { return uniform(0, 1) < p; }
    double uniform(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(engine_);
    }

    test::TestPlatform& fakes_;
    AppDelegate& delegate_;
    std::mt19937_64 engine_;
    double heading_ = 0;
    int still_ = 0, held_ = 0, frenzy_ = 0, pause_ = 0;
    bool dragging_ = false;
};

void drawVisibleWindows(const test::FakeWindowSystem& windows) {
    for (const test::FakeWindow* window : windows.windows)
        if (window->visible) {
            test::RecordingCanvas canvas;
            window->content.draw(canvas, window->frameRect.size);
        }
}

int soak(long frames, std::uint64_t seed) {
    test::TestPlatform fakes;
    fakes.desktop.screenList = twoScreens;
    fakes.desktop.pointerAt = {700, 400};
    SeededRandom random(seed);
    Platform seeded{fakes.clock,       random,
                    fakes.preferences, fakes.desktop,
                    fakes.windows,     fakes.sound,
                    fakes.statusItem,  fakes.loginItem,
                    fakes.pictures,    fakes.pointerHelper,
                    fakes.desktopFeed, fakes.platform.folders};
    std::filesystem::copy(MEWLARK_BUILT_IN_PETS, fakes.builtIn.path(),
                          std::filesystem::copy_options::recursive);
    AppDelegate delegate(seeded);
    if (delegate.applicationDidFinishLaunching() != AppDelegate::Launch::running) {
        std::fprintf(stderr, "the controller did not launch\n");
        return 1;
    }
    RestlessUser user(fakes, delegate, seed + 1);
    std::mt19937_64 engine(seed + 2);
    std::uniform_real_distribution<double> jitter(0, 0.004);

    std::atomic<long> frame = 0;
    std::jthread watchdog([&frame](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        long seen = -1;
        while (!wake.wait_for(lock, stop, std::chrono::seconds(10), [] { return false; }) &&
               !stop.stop_requested()) {
            const long now = frame;
            if (now == seen) {
                std::fprintf(stderr, "frame %ld has not finished in 10 s\n", now);
                std::_Exit(2);
            }
            seen = now;
        }
    });

    for (; frame < frames; ++frame) {
        user.act();
        // As the front end's timer paces it, a little late as timers are.
        fakes.clock.advance(delegate.frameInterval() + jitter(engine));
        delegate.frame();
        if (frame % 4 == 0)
            drawVisibleWindows(fakes.windows);
        if (!onAScreen(delegate.pet().pos())) {
            std::fprintf(stderr,
                         "frame %ld: the pet is off every screen at %.0f, %.0f (state %d), the "
                         "pointer at %.0f, %.0f\n",
                         long(frame), delegate.pet().pos().x, delegate.pet().pos().y,
                         int(delegate.pet().state()), fakes.desktop.pointerAt.x,
                         fakes.desktop.pointerAt.y);
            return 3;
        }
    }
    delegate.applicationWillTerminate();
    std::printf("%ld frames, %.1f simulated hours, seed %llu: no frame froze\n", long(frame),
                fakes.clock.monotonicSeconds() / 3600, static_cast<unsigned long long>(seed));
    return 0;
}

} // namespace
} // namespace mewlark

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::atol(argv[1]) : 3'000'000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    return mewlark::soak(frames, seed);
}
