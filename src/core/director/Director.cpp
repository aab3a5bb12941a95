/*
 * Decides once per frame what an unoccupied pet does next. A laser round, a pause or a state that
 * keeps the director away ends the step first. Then a bowl takes precedence over boredom, and last
 * comes mischief, either from the boredom clock of a parked pet or from a still pointer.
 */
#include "director/Director.h"

#include "director/Spots.h"
#include "pet/CatMath.h"

namespace mewlark {

// boredomLimit_ is drawn through random_, which therefore has to stay declared before it.
Director::Director(Random& random, Settings& settings, Cat& cat, CareModel& care, PropsLayer& props,
                   const LaserRound& laser, Mischief& mischief)
    : random_(random), settings_(settings), cat_(cat), care_(care), props_(props), laser_(laser),
      mischief_(mischief), boredomLimit_(drawBoredomLimit()) {}

double Director::drawBoredomLimit() {
    return random_.uniform(shortestBoredom, longestBoredom);
}

void Director::step(double dt) {
    const StateAllows& allowed = CatStates::allows(cat_.state());
    if (laser_.active() || cat_.paused() || allowed.keepsDirectorAway)
        return;
    if (const auto bowl = props_.bowl()) {
        // An errand under way is left to finish. The return below also keeps boredom from growing
        // while a bowl is out.
        if (!cat_.goal())
            goToBowl(*bowl);
        return;
    }
    if (cat_.goal() || !allowed.resting)
        return;
    if (cat_.stillTime() < movedRecently)
        idleMischiefUsed_ = false;
    if (cat_.parked()) {
        // A sad pet with a limit of 80 acts up after about 50 seconds, as 50 times 1.6 is 80. The
        // sum is kept, not cleared, when the pet is no longer parked.
        boredom_ += dt * (care_.isSad() ? sadBoredomRate : 1.0);
        if (boredom_ > boredomLimit_) {
            boredom_ = 0;
            boredomLimit_ = drawBoredomLimit();
            mischief_.start();
        }
    } else if (cat_.stillTime() > stillnessBeforeMischief && !idleMischiefUsed_) {
        // One chance per stretch of stillness; the pointer must move before the next.
        idleMischiefUsed_ = true;
        if (random_.uniform(0, 1) < stillnessChance)
            mischief_.start();
    }
}

void Director::goToBowl(const Prop& bowl) {
    const double side = Spots::sideTowards(bowl.pos, cat_.pos());
    const Point stand = Spots::standPoint(bowl.pos, side, bowlGap, settings_.size());
    cat_.goAndDo(stand, length(stand - cat_.pos()) > runToBowlBeyond, side,
                 [this] { cat_.startEating(); });
}

} // namespace mewlark
