#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace mewlark {

enum class Pose { idle, walk, run, pounce, boop, watch, sleep, caught, eat, squat };

namespace Poses {

inline constexpr std::array<Pose, 10> all = {Pose::idle, Pose::walk,  Pose::run,   Pose::pounce,
                                             Pose::boop, Pose::watch, Pose::sleep, Pose::caught,
                                             Pose::eat,  Pose::squat};
// Every pack must have these; eat and squat have stand-ins.
inline constexpr std::array<Pose, 8> required = {Pose::idle,   Pose::walk,  Pose::run,
                                                 Pose::pounce, Pose::boop,  Pose::watch,
                                                 Pose::sleep,  Pose::caught};

// The image file stem of a pose; "catch" for caught.
std::string_view rawValue(Pose pose);
std::optional<Pose> fromRawValue(std::string_view raw);
inline constexpr std::size_t index(Pose pose) {
    return std::size_t(pose);
}

} // namespace Poses
} // namespace mewlark
