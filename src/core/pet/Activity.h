#pragma once

#include <optional>
#include <string_view>

namespace mewlark {

// The pet's scripted deeds: eating from the bowl and the mischief the scene director stages.
enum class Activity {
    eat,
    knockGlass,
    toilet,
    tailChase,
    chew,
    dig,
    knockPen,
    knockPlant,
    shredRoll,
    stealSock,
    bark,
    batBauble,
    unwrap
};

namespace Activities {

// Seconds a performed activity lasts.
double duration(Activity activity);

// The case name, as the debug log writes it ("knockGlass").
std::string_view name(Activity activity);
// The activity whose case name is exactly the text.
std::optional<Activity> named(std::string_view text);

// Eating is started by its own command and lasts longer than a performed eat.
inline constexpr double eatingTime = 3.2;

} // namespace Activities
} // namespace mewlark
