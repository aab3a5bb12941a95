#include "care/CareStateJson.h"

#include "platform/TolerantJson.h"

#include <algorithm>
#include <cmath>

namespace mewlark::CareStateJson {

using nlohmann::json;

std::string encode(const CareState& state) {
    nlohmann::ordered_json object{
        {"hunger", state.hunger},
        {"happiness", state.happiness},
        {"energy", state.energy},
        {"points", state.points},
        {"inventory", state.inventory},
        {"lastUpdate", IsoDate::format(state.lastUpdate)},
        {"lastBonusDay", state.lastBonusDay},
        {"streak", state.streak},
        {"passiveEarnedThisHour", state.passiveEarnedThisHour},
        {"passiveHour", state.passiveHour},
        {"lastPetPoint", IsoDate::format(state.lastPetPoint)},
        {"gamesPlayed", state.gamesPlayed},
        {"bestScore", state.bestScore},
        {"earnDay", state.earnDay},
        {"earnedToday", state.earnedToday},
        {"gamesToday", state.gamesToday},
        {"unlocked", state.unlocked},
    };
    if (state.goal)
        object["goal"] = *state.goal;
    object["totalEarned"] = state.totalEarned;
    // A text that is not valid UTF-8 is replaced rather than thrown about.
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

namespace {

// Counters and counts are never negative, and far below 2^53 in any real play; anything else is
// a damaged value, and keeping it would let the rules' arithmetic overflow.
constexpr double largestCount = 9007199254740992.0;

std::optional<double> asNumber(const json& value) {
    if (!value.is_number())
        return std::nullopt;
    return value.get<double>();
}

// A hand-edited need outside its range is held at the nearest end of it.
std::optional<double> asNeed(const json& value) {
    auto number = asNumber(value);
    if (!number)
        return std::nullopt;
    return std::clamp(*number, 0.0, CareState::maxNeed);
}

std::optional<std::int64_t> asCount(const json& value) {
    auto number = asNumber(value);
    if (!number || *number < 0 || *number > largestCount || std::trunc(*number) != *number)
        return std::nullopt;
    if (value.is_number_float())
        return std::int64_t(*number);
    return value.get<std::int64_t>();
}

std::optional<std::string> asText(const json& value) {
    if (!value.is_string())
        return std::nullopt;
    return value.get<std::string>();
}

std::optional<CareDate> asDate(const json& value) {
    auto text = asText(value);
    return text ? IsoDate::parse(*text) : std::nullopt;
}

// In the lists, a bad element is dropped alone: one damaged count or id must not cost the user
// every other food or extra saved up for.
std::optional<std::map<std::string, std::int64_t>> asInventory(const json& value) {
    if (!value.is_object())
        return std::nullopt;
    std::map<std::string, std::int64_t> inventory;
    for (const auto& [id, count] : value.items())
        if (auto n = asCount(count))
            inventory[id] = *n;
    return inventory;
}

std::optional<std::vector<std::string>> asTexts(const json& value) {
    if (!value.is_array())
        return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& element : value)
        if (auto text = asText(element))
            texts.push_back(std::move(*text));
    return texts;
}

} // namespace

std::optional<CareState> decode(std::string_view text, CareDate now) {
    const json object = TolerantJson::parse(text);
    if (!object.is_object())
        return std::nullopt;
    CareState state = CareState::createdAt(now);
    auto read = [&object](const char* key, auto convert, auto& field) {
        auto member = object.find(key);
        if (member == object.end())
            return;
        if (auto value = convert(*member))
            field = std::move(*value);
    };
    read("hunger", asNeed, state.hunger);
    read("happiness", asNeed, state.happiness);
    read("energy", asNeed, state.energy);
    read("points", asCount, state.points);
    read("inventory", asInventory, state.inventory);
    read("lastUpdate", asDate, state.lastUpdate);
    read("lastBonusDay", asText, state.lastBonusDay);
    read("streak", asCount, state.streak);
    read("passiveEarnedThisHour", asCount, state.passiveEarnedThisHour);
    read("passiveHour", asText, state.passiveHour);
    read("lastPetPoint", asDate, state.lastPetPoint);
    read("gamesPlayed", asCount, state.gamesPlayed);
    read("bestScore", asCount, state.bestScore);
    read("earnDay", asText, state.earnDay);
    read("earnedToday", asCount, state.earnedToday);
    read("gamesToday", asCount, state.gamesToday);
    read("unlocked", asTexts, state.unlocked);
    read("goal", asText, state.goal);
    read("totalEarned", asCount, state.totalEarned);
    // A clock that was wrong, or a hand edit, must not freeze the needs or the petting reward
    // until that date comes round: a date after `now` reads as `now`.
    state.lastUpdate = std::min(state.lastUpdate, now);
    state.lastPetPoint = std::min(state.lastPetPoint, now);
    return state;
}

} // namespace mewlark::CareStateJson
