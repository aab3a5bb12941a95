/*
 * Ties a laser game to the pet and its care. A start turns away a tired pet, otherwise puts the
 * pet into the game and then starts the game itself; each step passes the pointer on while the
 * game is active. The game's finish callback leads to over, which ends the pet's part and shows
 * the payout.
 */
#include "director/LaserRound.h"

#include <cmath>
#include <string>

namespace mewlark {

LaserRound::LaserRound(Platform& platform, Settings& settings, Cat& cat, CareModel& care)
    : settings_(settings), cat_(cat), care_(care), game_(platform.desktop, platform.windows) {
    game_.onFinish = [this](int score) { over(score); };
}

void LaserRound::start() {
    if (game_.active)
        return;
    if (care_.isTired()) {
        const PetPack& pack = *cat_.pack();
        care_.setLastMessage(pack.name() + " " + pack.isAre() + " too tired to play right now.");
        return;
    }
    if (onStart)
        onStart();
    // A walk to the bowl is only put off: the bowl stays and the pet goes back after the game.
    cat_.startGame();
    game_.start();
}

void LaserRound::stop() {
    game_.stop(false);
}

void LaserRound::step(double dt, Point mouse) {
    if (game_.active)
        game_.update(dt, pointerNearPaw(mouse), mouse);
}

// finishGame comes before lastGameEarned is read, so the bubble shows this round's pay; a round
// that earned nothing gets plain praise instead.
void LaserRound::over(int score) {
    cat_.endGame();
    care_.finishGame(score);
    cat_.spawnHearts(6);
    if (care_.lastGameEarned < 1) {
        cat_.bubble("good game!");
    } else {
        std::string text = "+";
        text += std::to_string(care_.lastGameEarned);
        text += " pts!";
        cat_.bubble(text);
    }
    if (onOver)
        onOver();
}

bool LaserRound::pointerNearPaw(Point mouse) const {
    const Vector fromPaw = mouse - cat_.pawPoint();
    // At size 0.5 the pointer counts as near within 70 of the paw, at size 2 within 280.
    return std::hypot(fromPaw.dx, fromPaw.dy) < nearDistance * settings_.size();
}

} // namespace mewlark
