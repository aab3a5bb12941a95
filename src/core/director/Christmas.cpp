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
    christmasOn = wanted;
    cat->hat = wanted;
    props->setSnow(wanted);
    care->setFestive(wanted);
    if (wanted) {
        if (!treeID) {
            const Rect frame = mainVisibleFrame(platform.desktop);
            treeID =
                props->add(PropKind::tree(), Point{frame.maxX(), frame.minY()} + treeFromCorner);
        }
        dlog("christmas: true");
        return;
    }
    if (treeID) {
        props->remove(*treeID);
        treeID.reset();
        // Unopened presents go with the tree; baubles and torn paper stay, as messes to clean.
        std::erase_if(props->props,
                      [](const Prop& prop) { return prop.kind == PropKind::present(); });
    }
    dlog("christmas: false");
}

void AppDelegate::toggleChristmas() {
    settings.setChristmas(!christmasOn);
    applyChristmas();
    buildMenu();
}

} // namespace mewlark
