/*
 * Maps activities to their log names and back, and to the seconds they last when performed.
 */
#include "pet/Activity.h"

#include <array>

namespace mewlark::Activities {

namespace {
// Indexed by the enum's value, so the order must match Activity exactly; a new case needs its name
// at the same place.
constexpr std::array<std::string_view, 13> names{
    "eat",        "knockGlass", "toilet",    "tailChase", "chew",      "dig",   "knockPen",
    "knockPlant", "shredRoll",  "stealSock", "bark",      "batBauble", "unwrap"};
}

std::string_view name(Activity activity) {
    // A value beyond the table throws std::out_of_range instead of reading past its end.
    return names.at(std::size_t(activity));
}

std::optional<Activity> named(std::string_view text) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text)
            return Activity(i);
    return std::nullopt;
}

double duration(Activity activity) {
    switch (activity) {
    case Activity::knockGlass:
    case Activity::knockPlant:
    case Activity::shredRoll:
    case Activity::unwrap:
        return 3.4;
    case Activity::toilet:
        return 3.6;
    case Activity::tailChase:
    case Activity::chew:
        return 3.2;
    case Activity::dig:
        return 2.8;
    case Activity::knockPen:
    case Activity::batBauble:
        return 3.0;
    case Activity::stealSock:
        return 1.3;
    case Activity::bark:
        return 3.8;
    // Leaves the switch for the general 3.0 below; startEating() uses eatingTime instead.
    case Activity::eat:
        break;
    }
    return 3.0;
}

} // namespace mewlark::Activities
