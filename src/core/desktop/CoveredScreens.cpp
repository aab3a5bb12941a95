/*
 * Keeps one covered flag per screen, worked out again from the feed's windows whenever the feed or
 * the screen layout reports a change. The frames are a cached copy, so a layout change refreshes
 * them before update judges the windows against them.
 */
#include "desktop/CoveredScreens.h"

#include "desktop/FullScreen.h"
#include "platform/DebugLog.h"

#include <string>

namespace mewlark {

namespace {

std::vector<Rect> framesOf(const std::vector<Screen>& screens) {
    std::vector<Rect> frames;
    for (const Screen& screen : screens)
        frames.push_back(screen.frame);
    return frames;
}

} // namespace

CoveredScreens::CoveredScreens(Desktop& desktop, DesktopFeed& feed)
    : feed_(feed), screens_(framesOf(desktop.screens())) {
    // The callbacks hold this object by address, and this one the desktop too, so both must stay
    // in place while reports can still come.
    desktop.observeScreens([this, &desktop](Vector) {
        screens_ = framesOf(desktop.screens());
        update();
    });
    feed.observe([this] { update(); });
    update();
}

void CoveredScreens::update() {
    // A screen that went away is no longer covered, nor one that came and is not yet.
    covered_.resize(screens_.size());
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        const bool now = screenCovered(screens_[i], feed_.windows());
        // Flags start out false, so the first pass logs only screens that are already covered.
        if (now == covered_[i])
            continue;
        covered_[i] = now;
        if (debugLogEnabled())
            dlog("screen " + std::to_string(i + 1) +
                 (now ? " covered by a full-screen window" : " no longer covered"));
    }
}

} // namespace mewlark
