#pragma once

#include "pet/Activity.h"

#include <optional>
#include <string_view>
#include <vector>

namespace mewlark {

// A mischief scene: one of the pet's mischief activities, or zoomies, which has none.
using Scene = std::optional<Activity>;

namespace Scenes {

// Runs through three spots and exclaims, with no deed and no prop.
inline constexpr Scene zoomies = std::nullopt;

// What may tempt the pet: with 4 or more messes about, only the scenes that leave no mess.
struct Temptations {
    bool dog = false;
    bool moreMischief = false;  // the "mischief" extra is unlocked
    bool christmasTree = false; // the season is on and the tree stands
    int messes = 0;
};
inline constexpr int messLimit = 4;

// The scenes to pick from, each entry equally likely (a dog's bark is listed twice).
std::vector<Scene> candidates(const Temptations& temptations);

// "knockGlass" and the other activity names pick that scene; any other text picks zoomies.
Scene named(std::string_view text);
std::string_view name(Scene scene);

} // namespace Scenes
} // namespace mewlark
