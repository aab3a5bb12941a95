#pragma once

namespace mewlark {

// Calibrated RGB with alpha, each component from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color grey(double white, double alpha = 1) {
        return {white, white, white, alpha};
    }
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

} // namespace mewlark
