/*
 * Judges from the time of the main loop's last pass when to wake that loop, when to call it frozen
 * or thawed, and when the process should end. Each look updates the remembered pass, wake-up and
 * freeze, then returns a verdict for the caller to carry out. The remaining functions put those
 * events into words for the log.
 */
#include "app/FreezeWatch.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {

std::string seconds(double s) {
    return std::to_string(std::lround(s)) + " s";
}

std::string savedText(const CareSnapshot::Saved& saved) {
    switch (saved.outcome) {
    case CareSnapshot::Saved::Outcome::saved:
        return "the care state saved to " + saved.file.string();
    case CareSnapshot::Saved::Outcome::failed:
        return "the care state could not be saved to " + saved.file.string() + ": " + saved.reason;
    case CareSnapshot::Saved::Outcome::nothing:
        break;
    }
    return "with no care state to save";
}

} // namespace

FreezeWatch::Verdict FreezeWatch::look(double now, double lastPass) {
    Verdict verdict;
    // A newer pass shows that the loop runs again, so the old wake-up is forgotten and the next
    // quiet spell earns its own.
    if (lastPass > seenPass_) {
        if (frozen_)
            verdict.thawed = lastPass - seenPass_;
        frozen_ = false;
        wokenAt_.reset();
        seenPass_ = lastPass;
    }
    const double quiet = now - seenPass_;
    if (!wokenAt_ && quiet >= probeAfter) {
        verdict.wake = true;
        wokenAt_ = now;
    }
    // Both waits must be over. If the first look comes only after 10 s of quiet, the wake-up is
    // asked for then, and the freeze is reported at 11 s at the earliest.
    if (!frozen_ && wokenAt_ && quiet >= frozenAfter && now - *wokenAt_ >= answerWithin) {
        frozen_ = true;
        verdict.froze = quiet;
    }
    verdict.end = endAskedAt_ && (frozen_ || now - *endAskedAt_ >= quitGrace);

    double next = frozen_    ? now + lookWhileFrozen
                  : wokenAt_ ? std::max(seenPass_ + frozenAfter, *wokenAt_ + answerWithin)
                             : seenPass_ + probeAfter;
    if (endAskedAt_)
        next = std::min(next, *endAskedAt_ + quitGrace);
    // A deadline may already lie behind, so the time is held at now or later.
    verdict.nextLook = std::max(next, now);
    return verdict;
}

void FreezeWatch::endAsked(double now) {
    // Further signals keep the first one's time, so they cannot put off the end.
    if (!endAskedAt_)
        endAskedAt_ = now;
}

std::optional<double> FreezeWatch::frozenFor(double now) const {
    if (!frozen_)
        return std::nullopt;
    return now - seenPass_;
}

std::string FreezeWatch::frozeLine(double s) {
    return "The pet is frozen: Mewlark's main thread has been stuck in one piece of work for " +
           seconds(s);
}

std::string FreezeWatch::stackLine(int depth, std::string_view frame) {
    return "  #" + std::to_string(depth) + " " + std::string(frame);
}

std::string FreezeWatch::thawedLine(double s) {
    return "The pet came back after being frozen for about " + seconds(s);
}

std::string FreezeWatch::endLine(std::string_view signal, std::optional<double> frozenFor,
                                 const CareSnapshot::Saved& saved) {
    const std::string why =
        frozenFor ? std::string(signal) + " while the pet was frozen for " + seconds(*frozenFor)
                  : std::string(signal) + " did not end Mewlark within " + seconds(quitGrace);
    return why + ": ended Mewlark, " + savedText(saved);
}

} // namespace mewlark
