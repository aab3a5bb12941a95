#pragma once

#include "app/MenuModel.h"
#include "app/PetWindow.h"
#include "care/CareModel.h"
#include "director/Christmas.h"
#include "director/LaserRound.h"
#include "packs/PetRoster.h"
#include "pet/Cat.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "props/PropsLayer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mewlark {

// Keeps the status menu true to what it shows: it gathers the menu's facts and rebuilds the menu
// only when one of them changed since the last build. Choosing an entry hands its action and
// value to `perform`.
class MenuController {
  public:
    using Perform = std::function<void(MenuAction, const MenuValue&)>;

    struct Sources {
        const PetRoster& roster;
        const Cat& cat;
        const CareModel& care;
        const PropsLayer& props;
        const LaserRound& laser;
        const Christmas& christmas;
        const PetWindow& window;
    };

    MenuController(Platform& platform, Settings& settings, Sources sources, Perform perform);

    // Rebuilds the menu if anything it shows changed. Cheap enough for every command and every
    // second, not for every frame.
    void refresh();
    // "Alfie · 120 paw points"
    std::string headerTitle() const;

  private:
    MenuFacts facts() const;
    std::vector<MenuItem> items(const std::vector<MenuRow>& rows) const;

    Platform& platform_;
    Settings& settings_;
    Sources sources_;
    Perform perform_;
    std::optional<MenuFacts> shown_;
};

} // namespace mewlark
