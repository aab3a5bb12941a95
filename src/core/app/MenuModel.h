#pragma once

#include "care/Food.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mewlark {

// The commands reached from the status menu.
enum class MenuAction {
    none, // an informational line or a submenu's title
    openCare,
    startLaser,
    feedFromMenu,
    togglePause,
    unpark,
    toggleHidden,
    summon,
    toggleChristmas,
    mischiefNow,
    choosePet,
    openPetsFolder,
    addPetFromFile,
    reloadPets,
    setSize,
    setSpeed,
    toggleSound,
    toggleLogin,
    toggleFollowEverywhere,
    quit
};

// What an entry hands to its command: a food or pack id, or a size or speed factor.
using MenuValue = std::variant<std::monostate, std::string, double>;

struct MenuRow {
    std::string title;
    std::string emoji;
    std::string key;
    MenuAction action = MenuAction::none;
    MenuValue represented;
    bool enabled = false;
    bool checked = false;
    bool separator = false;
    std::vector<MenuRow> submenu;
};

struct MenuChoice {
    std::string_view label;
    double value;
};

// Everything the menu's rules look at; the menu is built anew whenever one of them changed.
struct MenuFacts {
    struct Stock {
        Food food;
        std::int64_t count = 0;
        friend bool operator==(const Stock&, const Stock&) = default;
    };
    struct Pet {
        std::string id;
        std::string name;
        friend bool operator==(const Pet&, const Pet&) = default;
    };

    std::string headerTitle;
    std::string moodLine;
    std::string name; // the current pet's
    std::string petID;
    bool laserActive = false;
    bool tired = false;
    std::vector<Stock> foods;
    bool paused = false;
    bool parked = false;
    bool hidden = false;
    bool seasonalUnlocked = false;
    bool christmasOn = false;
    bool petBusy = false; // on its way somewhere, or busy with a deed of its own
    bool bowlOnScreen = false;
    std::vector<Pet> pets;
    double size = 0.6;
    double speed = 1.0;
    bool sound = true;
    bool soundDevice = true;
    bool openAtLogin = false;
    friend bool operator==(const MenuFacts&, const MenuFacts&) = default;
    std::optional<bool> followEverywhere; // nothing where the entry is not shown
};

namespace MenuModel {

// The two informational lines at the top.
inline constexpr std::size_t headerRow = 0;
inline constexpr std::size_t moodRow = 1;

inline constexpr std::array<MenuChoice, 4> sizes{
    {{"Tiny", 0.4}, {"Normal", 0.6}, {"Chonk", 0.85}, {"Absolute unit", 1.2}}};
inline constexpr std::array<MenuChoice, 3> speeds{
    {{"Lazy", 0.65}, {"Normal", 1.0}, {"Zoomies", 1.6}}};

// The whole status menu, top to bottom.
std::vector<MenuRow> build(const MenuFacts& facts);

} // namespace MenuModel

} // namespace mewlark
