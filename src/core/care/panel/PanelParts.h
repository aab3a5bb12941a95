#pragma once

#include "platform/Canvas.h"
#include "platform/Color.h"

#include <functional>
#include <optional>
#include <string>

namespace mewlark {

class CareModel;

// Colour roles of the care panel. Primary and secondary are the desktop's label colours; the
// others are fixed.
enum class Ink { primary, secondary, orange, pink, teal, purple, green, red };

// The fixed colour of a role; nothing for the desktop's own label colours.
std::optional<Color> fixedColour(Ink ink);

struct PanelText {
    std::string text;
    Font font;
    Ink ink = Ink::primary;
};

struct PanelButton {
    std::string title;
    std::string accessibleName; // what a screen reader says; the title when empty
    bool enabled = true;
    std::function<void()> press;
};

// Turns an operation on the care model into what a button does when pressed. The press does
// nothing once the model it was made for is gone.
using CarePress = std::function<std::function<void()>(std::function<void(CareModel&)>)>;

// Type of the care panel, in points.
namespace PanelFonts {
inline constexpr Font roundedHeavy(double size) {
    return {size, FontWeight::heavy, FontFace::rounded};
}
inline constexpr Font regular(double size) {
    return {size, FontWeight::regular, FontFace::system};
}
inline constexpr Font semibold(double size) {
    return {size, FontWeight::semibold, FontFace::system};
}
inline constexpr Font bold(double size) {
    return {size, FontWeight::bold, FontFace::system};
}
} // namespace PanelFonts

// Small print in the desktop's secondary label colour.
inline PanelText secondaryText(std::string text, double size) {
    return {std::move(text), PanelFonts::regular(size), Ink::secondary};
}

} // namespace mewlark
