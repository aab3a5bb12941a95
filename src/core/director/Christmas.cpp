#include "director/Christmas.h"

#include "director/ChristmasSeason.h"
#include "platform/DebugLog.h"

#include <algorithm>

namespace mewlark {

namespace {

// Near the bottom-right corner of the main screen's visible frame.
constexpr Vector treeFromCorner{-130, 30};

Rect mainVisibleFrame(const Desktop& desktop) {
    if (const auto main = desktop.mainScreen())
        return main->visibleFrame;
    const auto screens = desktop.screens();
    return screens.empty() ? Rect{} : screens.front().visibleFrame;
}

} // namespace

Christmas::Christmas(Platform& platform, Settings& settings, Cat& cat, CareModel& care,
                     PropsLayer& props)
    : platform_(platform), settings_(settings), cat_(cat), care_(care), props_(props) {}

bool Christmas::wanted() const {
    // The order is the priority: without the extra nothing else counts, and a stored choice, even
    // a stored no, overrides the calendar.
    if (!care_.has("seasonal"))
        return false;
    if (const auto choice = settings_.christmas())
        return *choice;
    return inChristmasSeason(platform_.clock.now());
}

void Christmas::apply() {
    const bool wanted = this->wanted();
    // On without a tree goes on, so the tree comes back.
    if (wanted == on_ && (!wanted || tree()))
        return;
    on_ = wanted;
    cat_.wearHat(wanted);
    props_.setSnow(wanted);
    care_.setFestive(wanted);
    if (wanted)
        putUpTree();
    else
        takeDownTree();
    dlog(wanted ? "christmas: true" : "christmas: false");
}

void Christmas::toggle() {
    // Once a choice is stored, the date no longer matters.
    settings_.setChristmas(!on_);
    apply();
}

std::optional<Prop> Christmas::tree() const {
    return treeID_ ? props_.prop(*treeID_) : std::nullopt;
}

void Christmas::putUpTree() {
    if (tree())
        return;
    const Rect frame = mainVisibleFrame(platform_.desktop);
    // With a right edge at 1920 and a lower edge at 40 the tree stands at 1790, 70.
    treeID_ = props_.add(PropKind::tree(), Point{frame.maxX(), frame.minY()} + treeFromCorner);
}

void Christmas::takeDownTree() {
    if (!treeID_)
        return;
    props_.remove(*treeID_);
    treeID_.reset();
    // Baubles and torn paper stay, as messes for the user to clean.
    props_.removeAll(PropKind::present());
}

} // namespace mewlark
