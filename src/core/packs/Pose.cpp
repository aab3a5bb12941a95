/*
 * Maps poses to their file stems and back; rawValues must follow the enum's order, as index 7,
 * caught, must find "catch".
 */
#include "packs/Pose.h"

namespace mewlark::Poses {

namespace {
constexpr std::array<std::string_view, 10> rawValues = {
    "idle", "walk", "run", "pounce", "boop", "watch", "sleep", "catch", "eat", "squat"};
}

std::string_view rawValue(Pose pose) {
    return rawValues[index(pose)];
}

std::optional<Pose> fromRawValue(std::string_view raw) {
    for (Pose pose : all)
        if (rawValue(pose) == raw)
            return pose;
    return std::nullopt;
}

} // namespace mewlark::Poses
