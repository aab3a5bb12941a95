#include "app/FreezeWatch.h"
#include "CaseName.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace mewlark {
namespace {

struct Span {
    double from, to;
    bool holds(double t) const { return t >= from && t < to; }
};

struct WatchCase {
    const char* name;
    double framesEvery;              // 0: the loop only waits for events, as under a dialog
    std::vector<Span> stuck = {};    // the main thread in one piece of work; it passes as it ends
    std::vector<Span> stopped = {};  // the whole process stopped: no pass and no look
    std::optional<double> term = {}; // a termination signal
    double until;
    const char* expected; // what the watch did and when
};

// The main loop of a case, and the watch run on it as the watching thread runs it: a look when
// the last one asked, or as a signal comes.
class Simulation {
  public:
    explicit Simulation(const WatchCase& c) : c_(c) {}

    std::string run() {
        FreezeWatch watch(0);
        std::string done;
        double t = 0;
        bool termTold = false;
        for (int looks = 0; looks < 10000 && t <= c_.until; ++looks) {
            if (c_.term && !termTold && t >= *c_.term) {
                watch.endAsked(t);
                termTold = true;
            }
            const FreezeWatch::Verdict verdict = watch.look(t, lastPass(t));
            if (verdict.wake) {
                note(done, "wake", std::nullopt, t);
                wakes_.push_back(t);
            }
            if (verdict.froze)
                note(done, "froze", verdict.froze, t);
            if (verdict.thawed)
                note(done, "thawed", verdict.thawed, t);
            if (verdict.end) {
                const auto frozen = watch.frozenFor(t);
                note(done, frozen ? "end" : "end(-)", frozen, t);
                break;
            }
            EXPECT_GE(verdict.nextLook, t);
            double next = verdict.nextLook;
            if (c_.term && !termTold)
                next = std::min(next, *c_.term);
            for (const Span& stop : c_.stopped)
                if (stop.holds(next))
                    next = stop.to;
            t = next;
        }
        return done;
    }

  private:
    static void note(std::string& done, const char* what, std::optional<double> seconds, double t) {
        char text[64];
        if (seconds)
            std::snprintf(text, sizeof text, "%s(%.1f)@%.1f", what, *seconds, t);
        else
            std::snprintf(text, sizeof text, "%s@%.1f", what, t);
        done += (done.empty() ? "" : " ") + std::string(text);
    }

    bool blocked(double t) const {
        auto in = [t](const Span& span) { return span.holds(t); };
        return std::ranges::any_of(c_.stuck, in) || std::ranges::any_of(c_.stopped, in);
    }

    double lastPass(double t) const {
        double last = 0;
        if (c_.framesEvery > 0)
            for (long k = std::lround(std::floor(t / c_.framesEvery + 1e-9)); k >= 0; --k)
                if (!blocked(k * c_.framesEvery)) {
                    last = k * c_.framesEvery;
                    break;
                }
        for (const Span& span : c_.stuck)
            if (span.to <= t)
                last = std::max(last, span.to);
        // A waiting loop passes as it is woken; a blocked one, once it is free again.
        for (double wake : wakes_)
            if (wake <= t && !blocked(wake))
                last = std::max(last, wake);
        return last;
    }

    const WatchCase& c_;
    std::vector<double> wakes_;
};

class FreezeWatchCases : public testing::TestWithParam<WatchCase> {};

TEST_P(FreezeWatchCases, WakesReportsAndEndsOnlyWhenTheMainThreadIsStuck) {
    EXPECT_EQ(Simulation(GetParam()).run(), GetParam().expected);
}

// The frames at 10 a second stop with the last one at 9.9 s when the main thread is stuck from
// 10 s on; the watch wakes the loop 2 s after that and, with no answer, tells the freeze at
// 14.9 s, then looks every second.
INSTANTIATE_TEST_SUITE_P(
    FreezeWatch, FreezeWatchCases,
    testing::Values(
        WatchCase{
            .name = "framesAtRestAreLeftAlone", .framesEvery = 0.1, .until = 60, .expected = ""},
        WatchCase{.name = "slowFramesAreNoFreeze", .framesEvery = 1.5, .until = 60, .expected = ""},
        // Each wake-up is answered; the next comes once the loop has been quiet again for 2 s.
        WatchCase{.name = "aWaitingLoopAnswers",
                  .framesEvery = 0,
                  .until = 12,
                  .expected = "wake@2.0 wake@5.0 wake@7.0 wake@10.0 wake@12.0"},
        WatchCase{.name = "aFreezeIsToldOnceAndItsEnd",
                  .framesEvery = 0.1,
                  .stuck = {{10, 30}},
                  .until = 40,
                  .expected = "wake@11.9 froze(5.0)@14.9 thawed(21.0)@30.9"},
        WatchCase{.name = "aSignalEndsAFrozenProcessAtOnce",
                  .framesEvery = 0.1,
                  .stuck = {{10, 100}},
                  .term = 20,
                  .until = 40,
                  .expected = "wake@11.9 froze(5.0)@14.9 end(10.1)@20.0"},
        WatchCase{.name = "aSignalAsTheFreezeBeginsEndsOnceItIsAFreeze",
                  .framesEvery = 0.1,
                  .stuck = {{10, 100}},
                  .term = 11,
                  .until = 40,
                  .expected = "wake@11.9 froze(5.0)@14.9 end(5.0)@14.9"},
        WatchCase{.name = "aQuitThatDoesNotComeIsEndedAfterTheGrace",
                  .framesEvery = 0.1,
                  .term = 10,
                  .until = 40,
                  .expected = "end(-)@15.0"},
        // Stopped and continued, the watch looks first and the loop answers.
        WatchCase{.name = "aStoppedProcessIsNoFreeze",
                  .framesEvery = 0.1,
                  .stopped = {{10, 40.02}},
                  .until = 60,
                  .expected = "wake@40.0"}),
    test::caseName);

} // namespace
} // namespace mewlark
