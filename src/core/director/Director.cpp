#include "app/AppDelegate.h"

#include "director/Spots.h"
#include "pet/CatMath.h"

namespace mewlark {

namespace {

constexpr double shortestBoredom = 45;
constexpr double longestBoredom = 110;
constexpr double sadBoredomRate = 1.6;
constexpr double stillnessBeforeMischief = 18;
constexpr double stillnessChance = 0.5;
constexpr double movedRecently = 1;
constexpr double bowlGap = 95;
constexpr double runToBowlBeyond = 400;

bool keepsTheDirectorAway(CatState state) {
    return state == CatState::waking || state == CatState::held || state == CatState::eating ||
           state == CatState::mischief;
}

} // namespace

double AppDelegate::drawBoredomLimit() {
    return platform.random.uniform(shortestBoredom, longestBoredom);
}

void AppDelegate::director(double dt) {
    if (laserActive() || cat->paused || hidden || keepsTheDirectorAway(cat->state))
        return;
    if (const auto bowl = props->bowl()) {
        if (!cat->goal)
            goToBowl(*bowl);
        return;
    }
    if (cat->goal || (cat->state != CatState::idle && cat->state != CatState::watching))
        return;
    if (cat->stillTime < movedRecently)
        idleMischiefUsed = false;
    if (cat->parked) {
        boredom += dt * (care->isSad() ? sadBoredomRate : 1.0);
        if (boredom > boredomLimit) {
            boredom = 0;
            boredomLimit = drawBoredomLimit();
            startMischief();
        }
    } else if (cat->stillTime > stillnessBeforeMischief && !idleMischiefUsed) {
        // One chance per stretch of stillness; the pointer must move before the next.
        idleMischiefUsed = true;
        if (platform.random.uniform(0, 1) < stillnessChance)
            startMischief();
    }
}

void AppDelegate::goToBowl(const Prop& bowl) {
    const double side = Spots::sideTowards(bowl.pos, cat->pos);
    const Point stand = Spots::standPoint(bowl.pos, side, bowlGap, settings.size());
    goAndDo(stand, length(stand - cat->pos) > runToBowlBeyond, side,
            [this] { cat->startEating(); });
}

void AppDelegate::goAndDo(Point stand, bool run, double side, std::function<void()> deed) {
    cat->go(stand, run, [this, side, deed = std::move(deed)] {
        cat->facing = side;
        cat->side = side;
        deed();
    });
}

Point AppDelegate::randomSpot() {
    return Spots::randomSpot(Spots::visibleFrameHolding(platform.desktop, cat->pos), cat->pos,
                             platform.random);
}

} // namespace mewlark
