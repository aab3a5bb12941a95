/*
 * Starts, stops and settles the laser game. startLaser() first brings the pet out of whatever
 * would keep it from playing, and gameOver() turns the score into points through the care model.
 */
#include "app/AppDelegate.h"

#include <cmath>
#include <string>

namespace mewlark {

void AppDelegate::startLaser() {
    if (laser.active)
        return;
    if (care->isTired()) {
        care->setLastMessage(pack->name() + " " + pack->isAre() + " too tired to play right now.");
        return;
    }
    panel.close();
    // Placed after the refusals above, so a tired pet stays hidden.
    if (hidden)
        toggleHidden();
    cat->paused = false;
    cat->parked = false;
    if (cat->goal || cat->state == CatState::eating || cat->state == CatState::mischief) {
        // A walk to the bowl is only put off: the bowl stays and the pet goes back after the game.
        cat->cancelGoal();
        cat->activity.reset();
        cat->enter(CatState::watching, 0);
    }
    if (cat->state == CatState::sleeping)
        cat->enter(CatState::waking, 0.4);
    cat->gameMode = true;
    laser.start();
    buildMenu();
}

void AppDelegate::gameOver(int score) {
    cat->gameMode = false;
    // Sets the lastGameEarned read below, so it has to run first.
    care->finishGame(score);
    cat->spawnHearts(6);
    if (care->lastGameEarned < 1) {
        cat->bubble("good game!");
    } else {
        std::string text = "+";
        text += std::to_string(care->lastGameEarned);
        text += " pts!";
        cat->bubble(text);
    }
    buildMenu();
}

bool AppDelegate::laserActive() const {
    return laser.active;
}

void AppDelegate::stopLaser() {
    laser.stop(false);
}

// The reach grows with the pet: at size 2 it is twice laserNearDistance, and a pointer exactly at
// that distance is not near.
bool AppDelegate::pointerNearPaw(Point mouse) const {
    const Vector fromPaw = mouse - cat->pawPoint();
    return std::hypot(fromPaw.dx, fromPaw.dy) < laserNearDistance * settings.size();
}

} // namespace mewlark
