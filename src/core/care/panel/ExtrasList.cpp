/*
 * Turns the catalog and the care model into finished display data: each text, price and button
 * state is worked out once, when the list is constructed. The buttons do not hold the model
 * themselves; the CarePress wrapper hands it to them when they are pressed. A change in points or
 * goal therefore shows only in a newly built list.
 */
#include "care/panel/ExtrasList.h"

#include "care/Catalog.h"
#include "care/panel/DigitGrouping.h"
#include "care/panel/GoalStrip.h"

namespace mewlark {

namespace {

ExtraRow row(const CareModel& care, const Extra& extra, const std::locale& locale,
             const CarePress& press) {
    ExtraRow row;
    row.extra = extra;
    row.emoji = {extra.emoji, PanelFonts::regular(24)};
    row.name = {extra.name, PanelFonts::semibold(13)};
    row.blurb = secondaryText(extra.blurb, 10.5);
    row.unlocked = care.isUnlocked(extra);
    // An unlocked row ends here with progress 0 and two default buttons whose press is empty, so
    // check unlocked before using them.
    if (row.unlocked) {
        row.status = {"Unlocked ✓", PanelFonts::bold(12), Ink::green};
        return row;
    }
    row.status = {groupDigits(extra.cost, locale) + " pts", PanelFonts::bold(12)};
    row.progress = savingProgress(care, extra);
    const bool isGoal = care.state().goal == extra.id;
    row.goal = {isGoal ? "Goal ★" : "Make this my goal",
                isGoal ? "Stop saving for the " + extra.name : "Save for the " + extra.name, true,
                press([extra, isGoal](CareModel& model) {
                    // isGoal dates from the building of the row, so the press does what the title
                    // promised.
                    model.setGoal(isGoal ? std::nullopt : std::optional(extra));
                })};
    row.unlock = {"Unlock", "Unlock the " + extra.name, care.state().points >= extra.cost,
                  press([extra](CareModel& model) { model.unlock(extra); })};
    return row;
}

} // namespace

ExtrasList::ExtrasList(const CareModel& care, const std::locale& locale, const CarePress& press)
    : hint(secondaryText(
          "Big goals take weeks of play. Each day's paw points are capped, so keep coming back.",
          11)) {
    for (const Extra& extra : Catalog::extras())
        rows.push_back(row(care, extra, locale, press));
}

} // namespace mewlark
