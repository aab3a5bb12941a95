#pragma once

#include "care/CareModel.h"
#include "director/Christmas.h"
#include "director/Scene.h"
#include "director/SceneTable.h"
#include "pet/Cat.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "props/PropsLayer.h"

#include <optional>
#include <string>

namespace mewlark {

// Scenes of mischief: one is chosen and staged, its deed leaves props behind, and a stolen sock
// rides in front of the pet until it is dropped.
class Mischief {
  public:
    Mischief(Platform& platform, Settings& settings, Cat& cat, CareModel& care, PropsLayer& props,
             const Christmas& christmas);

    // Chooses a scene the pet is tempted by and sets it going at a random spot.
    void start();
    void stage(Scene scene, Point spot);
    // The deed's moment: the props change.
    void deedDone(Activity activity);
    // The scene is over: the pet's comment, or off with the sock.
    void ended(Activity activity);
    // Moves the carried prop in front of the pet, each frame.
    void carryProp();
    // A mess was clicked away.
    void cleanedUp();

    // A random spot on the pet's screen, away from the pet.
    Point randomSpot();
    // With the debug log on, every scene is the one of this name (a name of no scene is zoomies).
    void setForcedScene(std::optional<std::string> name) { forcedScene_ = std::move(name); }

  private:
    void zoomies(Point spot);
    void approach(Point target, const Scenes::SceneRow& row);
    // A mess beside what the scene's row names, if that is still there.
    void leaveMess(const Scenes::Mess& mess, const std::optional<Prop>& setOut, bool towardsRight);
    void runOffWithSock();

    Platform& platform_;
    Settings& settings_;
    Cat& cat_;
    CareModel& care_;
    PropsLayer& props_;
    const Christmas& christmas_;
    std::optional<PropID> prop_; // the prop the scene set out
    double side_ = 1;            // +1: the deed is done towards the right
    std::optional<PropID> carried_;
    std::optional<std::string> forcedScene_;
};

} // namespace mewlark
