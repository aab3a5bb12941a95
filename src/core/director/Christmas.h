#pragma once

#include "care/CareModel.h"
#include "pet/Cat.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "props/PropsLayer.h"

#include <optional>

namespace mewlark {

// The Christmas season: the tree, the snow, the santa hat and the festive foods, up while the
// "seasonal" extra is unlocked and the user's choice or else the calendar wants them.
class Christmas {
  public:
    Christmas(Platform& platform, Settings& settings, Cat& cat, CareModel& care, PropsLayer& props);

    // Shows or takes down the decorations as the season and the user's choice say.
    void apply();
    // The menu's entry: the user's explicit choice, the opposite of what shows now.
    void toggle();

    bool on() const { return on_; }
    // The standing tree, if the season is up.
    std::optional<Prop> tree() const;

  private:
    bool wanted() const;
    void putUpTree();
    // With the tree go the presents still wrapped under it.
    void takeDownTree();

    Platform& platform_;
    Settings& settings_;
    Cat& cat_;
    CareModel& care_;
    PropsLayer& props_;
    bool on_ = false;
    std::optional<PropID> treeID_;
};

} // namespace mewlark
