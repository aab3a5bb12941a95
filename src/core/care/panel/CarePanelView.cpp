/*
 * Builds a full snapshot of the panel from the model, the pet and the chosen tab. Nothing is
 * updated in place: a model change or a new tab calls onChange_, and the owner then asks for
 * content() again. Button presses go through a wrapper that checks that the model still exists.
 * The snapshot's callbacks point back to this view, so they must not be called after it is
 * destroyed.
 */
#include "care/panel/CarePanelView.h"

namespace mewlark {

// The subscription is the last member, so onChange_ is ready before the listener can run, and
// listening stops before onChange_ is destroyed.
CarePanelView::CarePanelView(CareModel& care, PetPackRef pet, CareActions actions,
                             std::locale locale, std::function<void()> onChange)
    : care(care), pet(std::move(pet)), actions(std::move(actions)), locale_(std::move(locale)),
      onChange_(std::move(onChange)),
      subscription_(care.subscribe([this](CareChange) { onChange_(); })) {}

void CarePanelView::selectTab(int newTab) {
    // Choosing the current tab or an unknown number does nothing, which also avoids a needless
    // rebuild.
    if (newTab == tab || (newTab != CarePanelContent::food && newTab != CarePanelContent::goals))
        return;
    tab = newTab;
    onChange_();
}

// Works in two steps: the outer function takes an operation on the model, and the inner one is the
// handler a button stores. The model is held by reference and not kept alive, so the connection is
// tested at each press, not when the button is made.
CarePress CarePanelView::press() {
    return [this](std::function<void(CareModel&)> operation) -> std::function<void()> {
        return [this, operation = std::move(operation)] {
            // The shell replaces the model when the user picks another pet.
            if (subscription_.connected())
                operation(care);
        };
    };
}

CarePanelContent CarePanelView::content() {
    const CareState& state = care.state();
    const std::string& name = pet->name();
    const CarePress press = this->press();
    CarePanelContent content;
    content.title = "Care for " + name;

    content.pet = pet;
    // This pointer leads into the pack, so the content holds its own reference to the pack as
    // well.
    content.idleImage = pet->sprites[Pose::idle];
    content.name = {name, PanelFonts::roundedHeavy(20)};
    content.mood = secondaryText(care.moodLine(name, pet->they(), pet->isAre()), 12);
    content.balance = {std::to_string(state.points), PanelFonts::roundedHeavy(22)};
    content.balanceLabel = secondaryText("paw points", 11);

    content.needs = {NeedBar{"Hunger", state.hunger, Ink::orange},
                     NeedBar{"Happiness", state.happiness, Ink::pink},
                     NeedBar{"Energy", state.energy, Ink::teal}};

    // The laser needs no model, but using press() still makes the button do nothing once the model
    // is gone.
    content.laser = {"Play laser chase · 45 seconds", "Play laser chase for 45 seconds",
                     !care.isTired(), press([play = actions.play](CareModel&) {
                         // An empty std::function throws when called, so a missing action is
                         // skipped.
                         if (play)
                             play();
                     })};
    content.laserSymbol = "cursorarrow.rays";
    if (care.isTired())
        content.tiredHint = secondaryText(
            name + " " + pet->isAre() + " too tired to play. A nap will sort that out.", 11);
    if (!care.lastMessage().empty())
        content.message = PanelText{care.lastMessage(), PanelFonts::semibold(12), Ink::pink};
    // An empty problem text means there is nothing to report, and the warning stays unset.
    if (const std::string problem = care.saveProblem(); !problem.empty())
        content.saveWarning =
            PanelText{name + "'s care cannot be saved (" + problem + "). Mewlark keeps trying.",
                      PanelFonts::semibold(12), Ink::red};
    content.goal = GoalStrip::forGoal(care);

    content.tabTitles = {"Food", "Goals"};
    content.tab = tab;
    content.selectTab = [this](int chosen) { selectTab(chosen); };
    for (const Food& food : care.foods())
        content.foods.emplace_back(care, food, actions, press);
    content.extras = ExtrasList(care, locale_, press);

    // Only a streak of exactly 1 takes the singular; 0 reads "0 days".
    const std::string days = std::to_string(state.streak) + (state.streak == 1 ? " day" : " days");
    content.statistics = {
        secondaryText("Today " + std::to_string(care.earnedTodayShown()) + "/" +
                          std::to_string(CareModel::dailyCap) + " pts",
                      11),
        secondaryText("Daily streak: " + days, 11),
        secondaryText("Best laser score: " + std::to_string(state.bestScore), 11)};
    return content;
}

} // namespace mewlark
