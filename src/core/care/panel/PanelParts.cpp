/*
 * Maps the panel's fixed colour roles to RGB values from 0 to 1.
 */
#include "care/panel/PanelParts.h"

namespace mewlark {

std::optional<Color> fixedColour(Ink ink) {
    switch (ink) {
    case Ink::orange:
        return Color{1.0, 0.584, 0.0};
    case Ink::pink:
        return Color{1.0, 0.176, 0.333};
    case Ink::teal:
        return Color{0.188, 0.690, 0.780};
    case Ink::purple:
        return Color{0.686, 0.322, 0.871};
    case Ink::green:
        return Color{0.204, 0.780, 0.349};
    case Ink::red:
        return Color{1.0, 0.231, 0.188};
    // There is no default label, so a compiler that checks enum switches can point out a new role
    // without a case.
    case Ink::primary:
    case Ink::secondary:
        break;
    }
    return std::nullopt;
}

} // namespace mewlark
