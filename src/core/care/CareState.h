#pragma once

#include "care/IsoDate.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mewlark {

// Everything the care game remembers about one pet. The field names are the care file's keys.
struct CareState {
    static constexpr double maxNeed = 100;

    double hunger = 80; // fullness, 0 to maxNeed
    double happiness = 80;
    double energy = 90;
    std::int64_t points = 30;
    std::map<std::string, std::int64_t> inventory{{"kibble", 3}};
    CareDate lastUpdate;      // the needs are brought forward up to here
    std::string lastBonusDay; // day stamp
    std::int64_t streak = 0;
    std::int64_t passiveEarnedThisHour = 0;
    std::string passiveHour; // hour stamp
    CareDate lastPetPoint = distantPast();
    std::int64_t gamesPlayed = 0;
    std::int64_t bestScore = 0;
    std::string earnDay; // day stamp of earnedToday and gamesToday
    std::int64_t earnedToday = 0;
    std::int64_t gamesToday = 0;
    std::vector<std::string> unlocked;
    std::optional<std::string> goal;
    std::int64_t totalEarned = 0;

    friend bool operator==(const CareState&, const CareState&) = default;

    // The state of a pet that has no care file yet.
    static CareState createdAt(CareDate now) {
        CareState state;
        state.lastUpdate = now;
        return state;
    }

    // Earlier than any real petting.
    static constexpr CareDate distantPast() {
        using namespace std::chrono;
        return CareDate{sys_days{year{1} / January / 1}};
    }
};

} // namespace mewlark
