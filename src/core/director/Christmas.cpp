#include "app/AppDelegate.h"

#include "app/DebugLog.h"
#include "director/ChristmasSeason.h"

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

bool AppDelegate::christmasWanted() const {
    if (!has("seasonal"))
        return false;
    if (const auto choice = settings.christmas())
        return *choice;
    return inChristmasSeason(platform.clock.now());
}

void AppDelegate::applyChristmas() {
    const bool wanted = christmasWanted();
    // On without a tree goes on, so the tree comes back.
    if (wanted == christmasOn && (!wanted || treeID))
        return;
    const bool changed = wanted != christmasOn;
    christmasOn = wanted;
    cat->hat = wanted;
    props->setSnow(wanted);
    care->setFestive(wanted);
    if (wanted)
        putUpTree();
    else
        takeDownTree();
    dlog(wanted ? "christmas: true" : "christmas: false");
    // The menu's checkmark and the festive foods follow the season also when the calendar
    // turned it.
    if (changed)
        buildMenu();
}

void AppDelegate::putUpTree() {
    if (treeID)
        return;
    const Rect frame = mainVisibleFrame(platform.desktop);
    treeID = props->add(PropKind::tree(), Point{frame.maxX(), frame.minY()} + treeFromCorner);
}

void AppDelegate::takeDownTree() {
    if (!treeID)
        return;
    props->remove(*treeID);
    treeID.reset();
    // Baubles and torn paper stay, as messes for the user to clean.
    std::erase_if(props->props, [](const Prop& prop) { return prop.kind == PropKind::present(); });
}

// Applying the new choice rebuilds the menu.
void AppDelegate::toggleChristmas() {
    settings.setChristmas(!christmasOn);
    applyChristmas();
}

} // namespace mewlark
