#pragma once

#include "geometry/Geometry.h"
#include "pet/Activity.h"
#include "props/PropKind.h"

#include <optional>
#include <span>
#include <string_view>

namespace mewlark::Scenes {

// Where a scene is played out.
enum class Place {
    spot,      // at the spot the scene was given
    underTree, // under the Christmas tree; at the spot while no tree stands
    tree,      // at the tree itself; at the spot while no tree stands
    letter,    // at a letter near a screen's edge, which the dog runs to and barks towards
};

// What a mess lands beside at the deed.
enum class From { setOut, pet, tree };

// A mess the deed adds.
struct Mess {
    PropKind (*kind)(bool towardsRight);
    From from;
    // Points along the way the deed goes (from the pet: the way it faces) and up, at size 1.
    Vector offset;
    // Grown with the pet's size; the bauble falls as far from the tree at every size.
    bool scaled = true;
};

// One row per scene that has a deed: how it is set up, what its deed changes, where its mess
// lands and what the pet says at the end.
struct SceneRow {
    Activity deed;
    Place place = Place::spot;
    // The prop set out where the scene is played before the pet comes, and how far from it the
    // pet stands for the deed. Without one the pet goes to the place itself.
    PropKind (*setOut)() = nullptr;
    double gap = 0;
    // What the deed makes of the prop set out, told which way the deed went.
    PropKind (*changedTo)(bool towardsRight) = nullptr;
    std::optional<Mess> mess = std::nullopt;
    // The prop set out goes off in the pet's mouth.
    bool carried = false;
    // Said when the scene is over; empty: nothing.
    std::string_view bubble = {};
};

std::span<const SceneRow> table();
// The row of a scene's deed; none for eating, which is no scene.
const SceneRow* row(Activity deed);

} // namespace mewlark::Scenes
