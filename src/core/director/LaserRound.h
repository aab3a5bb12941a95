#pragma once

#include "care/CareModel.h"
#include "laser/LaserGame.h"
#include "pet/Cat.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <functional>

namespace mewlark {

// A round of the laser chase: the pet plays, catches add to the score, the end pays out.
class LaserRound {
  public:
    static constexpr double nearDistance = 140; // times the size, from the pet's paw

    LaserRound(Platform& platform, Settings& settings, Cat& cat, CareModel& care);

    // Starts a round unless one runs or the pet is too tired.
    void start();
    void stop();
    bool active() const { return game_.active; }
    void step(double dt, Point mouse);
    // The pet caught the dot.
    void caught() { game_.caught(); }
    LaserGame& game() { return game_; }

    // Before a round starts: the pet must be in sight and the care panel out of the way.
    std::function<void()> onStart;
    // The round ended and paid out.
    std::function<void()> onOver;

  private:
    void over(int score);
    bool pointerNearPaw(Point mouse) const;

    Settings& settings_;
    Cat& cat_;
    CareModel& care_;
    LaserGame game_;
};

} // namespace mewlark
