#pragma once

#include "care/CareSnapshot.h"

#include <optional>
#include <string>
#include <string_view>

namespace mewlark {

// Tells, for a thread that watches the main thread, when the main thread is stuck in one piece
// of work. The main thread marks each pass through its event loop; work runs between two passes,
// and so does the wait for the next event, so a loop that has not passed for a while is woken
// once: a waiting loop passes at once, a stuck one does not. A termination signal that the stuck
// loop cannot take in ends the process from the watching thread, as does a quit that takes too
// long. Times are monotonic seconds.
class FreezeWatch {
  public:
    // The frame timer passes ten times a second at the least, so a quiet this long is rare:
    // only then is the loop woken, and a loop that answers within the answer time was waiting.
    static constexpr double probeAfter = 2;
    static constexpr double answerWithin = 1;
    // Quiet this long, and no answer to the wake-up: the pet is frozen.
    static constexpr double frozenAfter = 5;
    // A termination signal ends the process from the watch once the main thread is frozen, or
    // this long after the signal if it has not ended by itself meanwhile.
    static constexpr double quitGrace = 5;
    // While frozen, how often to look whether it came back.
    static constexpr double lookWhileFrozen = 1;

    struct Verdict {
        bool wake = false;            // wake the main loop to see whether it answers
        std::optional<double> froze;  // a freeze to report, frozen this long (once a freeze)
        std::optional<double> thawed; // the freeze is over, after about this long
        bool end = false;             // save the snapshot and end the process
        double nextLook = 0;          // look again by then at the latest
    };

    explicit FreezeWatch(double now) : seenPass_(now) {}

    // What to do at `now`, the main loop having last passed at `lastPass`.
    Verdict look(double now, double lastPass);
    // A termination signal came.
    void endAsked(double now);
    // How long the main thread has been frozen; nothing while it is not.
    std::optional<double> frozenFor(double now) const;

    // The system log's lines.
    static std::string frozeLine(double seconds);
    static std::string stackLine(int depth, std::string_view frame);
    static std::string thawedLine(double seconds);
    static std::string endLine(std::string_view signal, std::optional<double> frozenFor,
                               const CareSnapshot::Saved& saved);

  private:
    double seenPass_;
    std::optional<double> wokenAt_;
    bool frozen_ = false;
    std::optional<double> endAskedAt_;
};

} // namespace mewlark
