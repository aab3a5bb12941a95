/*
 * Holds the staging of the mischief scenes as constant data, so that playing one means reading a
 * row instead of branching on the activity. Props are given as lambdas without captures, which
 * convert to the plain function pointers of SceneRow and make a prop only when called. Fields that
 * a row leaves out keep SceneRow's defaults: no prop, no change, no mess, no words. The lookup and
 * the full listing both point into the same static array, so their results stay valid for the
 * whole run.
 */
#include "director/SceneTable.h"

#include <algorithm>
#include <array>

namespace mewlark::Scenes {

namespace {

// Beside a prop set out on the desktop, under the tree, at the tree and at a letter.
constexpr double setOutGap = 85;
constexpr double presentGap = 70;
constexpr double treeGap = 110;
constexpr double letterGap = 110;

constexpr std::string_view pleased = "😼";

// The size must match the number of rows: one row more does not compile, one fewer adds a zeroed
// row at the end. Offsets follow the way of the deed, so {55, -4} puts the puddle 55 points onward
// from the glass and 4 down, while the toilet's -75 lands behind the pet.
constexpr std::array<SceneRow, 12> rows{{
    {.deed = Activity::knockGlass,
     .setOut = [] { return PropKind::glass(); },
     .gap = setOutGap,
     .changedTo = [](bool right) { return PropKind::glassTipped(right); },
     .mess = Mess{[](bool) { return PropKind::puddle(); }, From::setOut, {55, -4}},
     .bubble = pleased},
    {.deed = Activity::toilet,
     .mess = Mess{[](bool) { return PropKind::poop(); }, From::pet, {-75, 0}}},
    {.deed = Activity::tailChase},
    {.deed = Activity::chew,
     .setOut = [] { return PropKind::slipper(); },
     .gap = setOutGap,
     .changedTo = [](bool) { return PropKind::slipperChewed(); }},
    {.deed = Activity::dig,
     .mess = Mess{[](bool) { return PropKind::hole(); }, From::pet, {45, -2}}},
    {.deed = Activity::knockPen,
     .setOut = [] { return PropKind::pen(); },
     .gap = setOutGap,
     .changedTo = [](bool right) { return PropKind::penDropped(right); },
     .bubble = pleased},
    {.deed = Activity::knockPlant,
     .setOut = [] { return PropKind::plant(); },
     .gap = setOutGap,
     .changedTo = [](bool right) { return PropKind::plantTipped(right); },
     .mess = Mess{[](bool) { return PropKind::soil(); }, From::setOut, {70, -4}},
     .bubble = pleased},
    {.deed = Activity::shredRoll,
     .setOut = [] { return PropKind::roll(); },
     .gap = setOutGap,
     .changedTo = [](bool) { return PropKind::paperBits(false); }},
    {.deed = Activity::stealSock,
     .setOut = [] { return PropKind::sock(); },
     .gap = setOutGap,
     .carried = true},
    {.deed = Activity::bark,
     .place = Place::letter,
     .setOut = [] { return PropKind::letter(); },
     .gap = letterGap,
     .changedTo = [](bool) { return PropKind::letterChewed(); }},
    {.deed = Activity::batBauble,
     .place = Place::tree,
     .gap = treeGap,
     .mess = Mess{[](bool right) { return PropKind::bauble(right); }, From::tree, {-10, 20}, false},
     .bubble = "🎄😼"},
    {.deed = Activity::unwrap,
     .place = Place::underTree,
     .setOut = [] { return PropKind::present(); },
     .gap = presentGap,
     .changedTo = [](bool) { return PropKind::paperBits(true); },
     .bubble = "for me?"},
}};

} // namespace

std::span<const SceneRow> table() {
    return rows;
}

// Searches by deed, and since no deed has two rows the first match is the only one. Check for null
// before use.
const SceneRow* row(Activity deed) {
    const auto it = std::ranges::find(rows, deed, &SceneRow::deed);
    return it == rows.end() ? nullptr : &*it;
}

} // namespace mewlark::Scenes
