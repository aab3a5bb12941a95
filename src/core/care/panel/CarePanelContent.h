#pragma once

#include "care/panel/ExtrasList.h"
#include "care/panel/FoodRow.h"
#include "care/panel/GoalStrip.h"
#include "care/panel/NeedBar.h"
#include "packs/PetPack.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mewlark {

// Everything the care panel shows, top to bottom, as the front end is to draw it.
struct CarePanelContent {
    std::string title; // of the window

    // Header. The idle image belongs to the pack, which the content keeps alive.
    PetPackRef pet;
    const Image* idleImage = nullptr; // none: the header starts with the name
    PanelText name;
    PanelText mood;
    PanelText balance;
    PanelText balanceLabel;

    std::array<NeedBar, 3> needs;

    PanelButton laser; // prominent, pink, the full width
    std::string laserSymbol;
    std::optional<PanelText> tiredHint;
    std::optional<PanelText> message;
    std::optional<PanelText> saveWarning; // while the care file cannot be written
    std::optional<GoalStrip> goal;

    enum Tab { food = 0, goals = 1 };
    std::array<std::string, 2> tabTitles;
    int tab = food;
    std::function<void(int)> selectTab;
    std::vector<FoodRow> foods;
    ExtrasList extras;

    std::array<PanelText, 3> statistics;
};

// Sizes and spacings of the panel, in points.
namespace tuning::CarePanelLayout {
inline constexpr double width = 400;
inline constexpr double padding = 18;
inline constexpr double spacing = 14;
inline constexpr double headerSpacing = 12;
inline constexpr double imageSide = 56;
inline constexpr double nameSpacing = 2;
inline constexpr double needSpacing = 8;
inline constexpr double needRowSpacing = 10;
inline constexpr double needLabelWidth = 72;
inline constexpr double needBarHeight = 10;
inline constexpr double needPercentWidth = 38;
inline constexpr double needTrackOpacity = 0.15;
inline constexpr double tabBoxHeight = 300;
inline constexpr double foodSpacing = 6;
inline constexpr double foodRowSpacing = 10;
inline constexpr double stockWidth = 30;
inline constexpr double goalPadding = 10;
inline constexpr double goalSpacing = 5;
inline constexpr double goalCornerRadius = 10;
inline constexpr double goalFillOpacity = 0.08;
inline constexpr double extrasSpacing = 10;
inline constexpr double extrasTrailingPadding = 6;
inline constexpr double extraRowSpacing = 10;
inline constexpr double extraTextSpacing = 3;
} // namespace tuning::CarePanelLayout

} // namespace mewlark
