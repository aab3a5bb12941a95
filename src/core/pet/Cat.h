#pragma once

#include "app/Settings.h"
#include "geometry/Geometry.h"
#include "packs/PetPack.h"
#include "platform/Random.h"
#include "platform/Sound.h"

namespace mewlark {

// The simulated pet. For now it only stands at the pointer in its idle pose.
class Cat {
  public:
    Cat(PetPackRef pack, Settings& settings, Random& random, SoundSystem& sounds);

    PetPackRef pack;
    Settings& settings;

    Point pos;
    double facing = 1;
    double side = 1;
    double lift = 0;
    Pose pose = Pose::idle;
    bool hat = false;

    void teleport(Point to);
    void update(double dt, Point mouseNow);

  private:
    Random& random_;
    SoundSystem& sounds_;
};

} // namespace mewlark
