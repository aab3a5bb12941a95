/*
 * Fills one shop row from the stock and balance at construction. Buying works on the model handed
 * to the press, while feeding ignores it and goes to the caller's action.
 */
#include "care/panel/FoodRow.h"

namespace mewlark {

namespace {

// Cuts the fraction off instead of rounding: 12.9 shows as 12.
std::string whole(double value) {
    return std::to_string(std::int64_t(value));
}

} // namespace

FoodRow::FoodRow(const CareModel& care, const Food& food, const CareActions& actions,
                 const CarePress& press)
    : food(food), emoji{food.emoji, PanelFonts::regular(20)}, name{food.name,
                                                                   PanelFonts::semibold(13)},
      effects(secondaryText(
          "+" + whole(food.hunger) + " hunger · +" + whole(food.happiness) + " happy", 10.5)),
      stock{"×" + std::to_string(care.count(food)), PanelFonts::bold(12), Ink::secondary} {
    // The action and the food are copied into the press, so it outlives this row; an empty action
    // does nothing.
    feed = {"Feed", "Feed " + food.name, care.count(food) > 0,
            press([feed = actions.feed, food](CareModel&) {
                if (feed)
                    feed(food);
            })};
    buy = {"Buy · " + std::to_string(food.cost),
           "Buy " + food.name + " for " + std::to_string(food.cost) + " paw points",
           care.state().points >= food.cost, press([food](CareModel& model) { model.buy(food); })};
}

} // namespace mewlark
