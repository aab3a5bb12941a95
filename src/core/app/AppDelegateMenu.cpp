/*
 * Builds the tray menu and routes its clicks. menuFacts() gathers the state, MenuModel turns it
 * into rows, and menuItems() turns those into items that call perform(). buildMenu() replaces the
 * whole menu after a change, while menuWillOpen() refreshes just the two text rows at the top.
 */
#include "app/AppDelegate.h"

namespace mewlark {

// With 12 points and no save problem the title ends in "· 12 paw points"; a problem is added after
// it in brackets.
std::string AppDelegate::headerTitle() const {
    const std::string problem = care->saveProblem();
    return pack->name() + " · " + std::to_string(care->state().points) + " paw points" +
           (problem.empty() ? "" : " · cannot be saved (" + problem + ")");
}

std::string AppDelegate::moodLine() const {
    return care->moodLine(pack->name(), pack->they(), pack->isAre());
}

// Reads through pack, care, cat and props, so a pet has to be running.
MenuFacts AppDelegate::menuFacts() const {
    MenuFacts facts;
    facts.headerTitle = headerTitle();
    facts.moodLine = moodLine();
    facts.name = pack->name();
    facts.petID = pack->id;
    facts.laserActive = laserActive();
    facts.tired = care->isTired();
    for (const Food& food : care->foods())
        facts.foods.push_back({food, care->count(food)});
    facts.paused = cat->paused;
    facts.parked = cat->parked;
    facts.hidden = hidden;
    facts.seasonalUnlocked = has("seasonal");
    facts.christmasOn = christmasOn;
    facts.hasGoal = cat->goal.has_value();
    facts.state = cat->state;
    facts.bowlOnScreen = props->bowl().has_value();
    for (const PetPackRef& candidate : packs)
        facts.pets.push_back({candidate->id, candidate->name()});
    facts.size = settings.size();
    facts.speed = settings.speed();
    facts.sound = settings.sound();
    facts.soundDevice = platform.sound.hasDevice();
    facts.openAtLogin = platform.loginItem.enabled();
    return facts;
}

// Calls itself for each submenu; a row without one gives an empty list, which ends the recursion.
std::vector<MenuItem> AppDelegate::menuItems(const std::vector<MenuRow>& rows) {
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
        item.submenu = menuItems(row.submenu);
        // The action and value are copied into the closure, because the rows are temporary and
        // gone by the time of a click. A row with no action keeps an empty one.
        if (row.action != MenuAction::none)
            item.action = [this, action = row.action, value = row.represented] {
                perform(action, value);
            };
        items.push_back(std::move(item));
    }
    return items;
}

void AppDelegate::buildMenu() {
    platform.statusItem.onWillOpen = [this] { menuWillOpen(); };
    platform.statusItem.setMenu(menuItems(MenuModel::build(menuFacts())));
}

// Points and mood change without a rebuild, so both are read afresh whenever the menu opens.
void AppDelegate::menuWillOpen() {
    platform.statusItem.retitle(MenuModel::headerRow, headerTitle());
    platform.statusItem.retitle(MenuModel::moodRow, moodLine());
}

// Just feeding, choosing a pet, size and speed use the value; the other commands ignore it. There
// is no default case, so a compiler that checks switches can point out an action added without a
// route.
void AppDelegate::perform(MenuAction action, const MenuValue& value) {
    switch (action) {
    case MenuAction::none:
        return;
    case MenuAction::openCare:
        return openCare();
    case MenuAction::startLaser:
        return startLaser();
    case MenuAction::feedFromMenu:
        return feedFromMenu(value);
    case MenuAction::togglePause:
        return togglePause();
    case MenuAction::unpark:
        return unpark();
    case MenuAction::toggleHidden:
        return toggleHidden();
    case MenuAction::summon:
        return summon();
    case MenuAction::toggleChristmas:
        return toggleChristmas();
    case MenuAction::mischiefNow:
        return mischiefNow();
    case MenuAction::choosePet:
        return choosePet(value);
    case MenuAction::openPetsFolder:
        return openPetsFolder();
    case MenuAction::reloadPets:
        return reloadPets();
    case MenuAction::setSize:
        return setSize(value);
    case MenuAction::setSpeed:
        return setSpeed(value);
    case MenuAction::toggleSound:
        return toggleSound();
    case MenuAction::toggleLogin:
        return toggleLogin();
    case MenuAction::quit:
        return quit();
    }
}

} // namespace mewlark
