/*
 * Gathers what the status menu depends on into one value, has the menu model turn it into rows,
 * and converts those into the platform's items. The last facts shown are kept, so a refresh that
 * finds them equal leaves the menu alone. A chosen item passes its action and value to the
 * callback given at construction.
 */
#include "app/MenuController.h"

#include "platform/wayland/FollowEverywhere.h"

namespace mewlark {

// The status item's callback holds a bare `this`, and the sources are references: the controller
// must stay where it is, and they must live, while the menu can still open.
MenuController::MenuController(Platform& platform, Settings& settings, Sources sources,
                               Perform perform)
    : platform_(platform), settings_(settings), sources_(sources), perform_(std::move(perform)) {
    // The titles and states are right at the moment the menu opens, whatever changed unseen.
    platform_.statusItem.onWillOpen = [this] { refresh(); };
}

std::string MenuController::headerTitle() const {
    const std::string problem = sources_.care.saveProblem();
    // The problem is part of the title, as in "Alfie · 120 paw points · cannot be saved (disk
    // full)", so a save that starts or stops failing changes the facts and rebuilds the menu.
    return sources_.roster.current()->name() + " · " +
           std::to_string(sources_.care.state().points) + " paw points" +
           (problem.empty() ? "" : " · cannot be saved (" + problem + ")");
}

MenuFacts MenuController::facts() const {
    const PetPack& pack = *sources_.roster.current();
    const Cat& cat = sources_.cat;
    const CareModel& care = sources_.care;
    MenuFacts facts;
    facts.headerTitle = headerTitle();
    facts.moodLine = care.moodLine(pack.name(), pack.they(), pack.isAre());
    facts.name = pack.name();
    facts.petID = pack.id;
    facts.laserActive = sources_.laser.active();
    facts.tired = care.isTired();
    for (const Food& food : care.foods())
        facts.foods.push_back({food, care.count(food)});
    facts.paused = cat.paused();
    facts.parked = cat.parked();
    facts.hidden = sources_.window.hidden();
    facts.seasonalUnlocked = care.has("seasonal");
    facts.christmasOn = sources_.christmas.on();
    facts.petBusy = cat.busy();
    facts.bowlOnScreen = sources_.props.bowl().has_value();
    for (const PetPackRef& candidate : sources_.roster.packs())
        facts.pets.push_back({candidate->id, candidate->name()});
    facts.size = settings_.size();
    facts.speed = settings_.speed();
    facts.sound = settings_.sound();
    facts.soundDevice = platform_.sound.hasDevice();
    facts.openAtLogin = platform_.loginItem.enabled();
    facts.followEverywhere = FollowEverywhere::menuState(platform_.pointerHelper);
    return facts;
}

void MenuController::refresh() {
    MenuFacts now = facts();
    // Before the first build `shown_` is empty and equals no facts, so that call goes through.
    if (shown_ == now)
        return;
    platform_.statusItem.setMenu(items(MenuModel::build(now)));
    shown_ = std::move(now);
}

std::vector<MenuItem> MenuController::items(const std::vector<MenuRow>& rows) const {
    std::vector<MenuItem> items;
    items.reserve(rows.size());
    for (const MenuRow& row : rows) {
        MenuItem item;
        item.title = row.title;
        item.emoji = row.emoji;
        item.key = row.key;
        item.enabled = row.enabled;
        item.checked = row.checked;
        item.separator = row.separator;
        // `this->` is needed because the local vector hides the method; the recursion ends at rows
        // with an empty submenu.
        item.submenu = this->items(row.submenu);
        // The value is copied into the closure, as the rows are gone once the menu is built.
        if (row.action != MenuAction::none)
            item.action = [this, action = row.action, value = row.represented] {
                perform_(action, value);
            };
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace mewlark
