/*
 * Spends paw points on foods and extras, uses up stock and applies what a meal gives. Purchases
 * compare the price with the balance first, and a refusal only sets a message, leaving the state
 * unchanged and unsaved. Edits to the state go through change() and are followed by save().
 */
#include "care/CareModel.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {

constexpr double pointsPerDayEstimate = 100;

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

bool CareModel::buy(const Food& food) {
    if (state_.points < food.cost) {
        setLastMessage("Not enough paw points for " + food.name + " yet.");
        return false;
    }
    change([&](CareState& s) {
        s.points -= food.cost;
        s.inventory[food.id] += 1;
    });
    setLastMessage("Bought " + food.name + ".");
    save();
    return true;
}

std::int64_t CareModel::count(const Food& food) const {
    auto entry = state_.inventory.find(food.id);
    return entry == state_.inventory.end() ? 0 : entry->second;
}

bool CareModel::take(const Food& food) {
    // This check keeps the stock from going below zero; the last item taken leaves its entry in
    // the map with a count of 0.
    if (count(food) < 1)
        return false;
    change([&](CareState& s) { s.inventory[food.id] -= 1; });
    save();
    return true;
}

void CareModel::ate(const Food& food) {
    change([&](CareState& s) {
        s.hunger = std::min(s.hunger + food.hunger, maxNeed);
        s.happiness = std::min(s.happiness + food.happiness, maxNeed);
    });
    save();
}

void CareModel::setGoal(const std::optional<Extra>& extra) {
    change([&](CareState& s) { s.goal = extra ? std::optional(extra->id) : std::nullopt; });
    save();
}

std::int64_t CareModel::daysToGo(const Extra& extra) const {
    // Rounds up to whole days: a cost of 2500 with 30 points leaves 2470, which is 24.7 days and
    // so 25. A balance above the cost gives a negative number, which the next line turns into 0.
    const double days = std::ceil(double(extra.cost - state_.points) / pointsPerDayEstimate);
    return std::int64_t(std::max(0.0, days));
}

bool CareModel::isUnlocked(const Extra& extra) const {
    if (contains(state_.unlocked, extra.id))
        return true;
    // all_of is true for an empty list, so without this test an extra that includes nothing would
    // count as unlocked from the start.
    if (extra.includes.empty())
        return false;
    return std::ranges::all_of(
        extra.includes, [&](const std::string& id) { return contains(state_.unlocked, id); });
}

bool CareModel::unlock(const Extra& extra) {
    if (isUnlocked(extra))
        return false;
    if (state_.points < extra.cost) {
        setLastMessage("Keep saving: " + std::to_string(extra.cost - state_.points) +
                       " more paw points.");
        return false;
    }
    change([&](CareState& s) {
        s.points -= extra.cost;
        s.unlocked.push_back(extra.id);
        for (const auto& id : extra.includes)
            if (!contains(s.unlocked, id))
                s.unlocked.push_back(id);
        // Buying a bundle also clears a goal set on one of its parts.
        if (s.goal && (*s.goal == extra.id || contains(extra.includes, *s.goal)))
            s.goal.reset();
    });
    setLastMessage("Unlocked the " + extra.name + "! It arrives with the next update.");
    save();
    return true;
}

} // namespace mewlark
