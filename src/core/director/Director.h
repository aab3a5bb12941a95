#pragma once

#include "care/CareModel.h"
#include "director/LaserRound.h"
#include "director/Mischief.h"
#include "pet/Cat.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "props/PropsLayer.h"

namespace mewlark {

// Each frame sends a free pet to a bowl, or into mischief when it is bored: a parked pet grows
// bored over time (faster when sad), a pet left alone by a still pointer may act up once.
class Director {
  public:
    static constexpr double shortestBoredom = 45;
    static constexpr double longestBoredom = 110;
    static constexpr double sadBoredomRate = 1.6;
    static constexpr double stillnessBeforeMischief = 18;
    static constexpr double stillnessChance = 0.5;
    static constexpr double movedRecently = 1;
    static constexpr double bowlGap = 95;
    static constexpr double runToBowlBeyond = 400;

    Director(Random& random, Settings& settings, Cat& cat, CareModel& care, PropsLayer& props,
             const LaserRound& laser, Mischief& mischief);

    void step(double dt);

  private:
    double drawBoredomLimit();
    void goToBowl(const Prop& bowl);

    Random& random_;
    Settings& settings_;
    Cat& cat_;
    CareModel& care_;
    PropsLayer& props_;
    const LaserRound& laser_;
    Mischief& mischief_;
    double boredom_ = 0;
    double boredomLimit_;
    bool idleMischiefUsed_ = false;
};

} // namespace mewlark
