/*
 * Builds the whole status menu as plain rows from the facts alone, touching neither platform nor
 * settings, so equal facts give equal menus. Small helpers make the kinds of row: text, separator,
 * command and submenu. The list helpers fill the submenus, and `build` puts everything in order,
 * leaving out entries that do not apply.
 */
#include "app/MenuModel.h"
#include "platform/wayland/FollowEverywhere.h"

#include <cmath>

namespace mewlark::MenuModel {

namespace {

// Rows start out disabled and without an action, which is what an informational line needs; the
// other helpers switch on what they add.
MenuRow line(std::string title) {
    MenuRow row;
    row.title = std::move(title);
    return row;
}

MenuRow separator() {
    MenuRow row;
    row.separator = true;
    return row;
}

MenuRow command(std::string title, MenuAction action, std::string key = {}, bool enabled = true,
                bool checked = false) {
    MenuRow row = line(std::move(title));
    row.key = std::move(key);
    row.action = action;
    row.enabled = enabled;
    row.checked = checked;
    return row;
}

// Enabled so that it can be opened, but its action stays `none`: only the rows inside do
// something.
MenuRow submenu(std::string title, std::vector<MenuRow> rows) {
    MenuRow row = line(std::move(title));
    row.enabled = true;
    row.submenu = std::move(rows);
    return row;
}

std::vector<MenuRow> feedRows(const MenuFacts& facts) {
    std::vector<MenuRow> rows;
    for (const auto& [food, count] : facts.foods) {
        // A food that has run out stays listed, greyed, with a count of ×0.
        MenuRow row = command(food.name + "  ×" + std::to_string(count), MenuAction::feedFromMenu,
                              {}, count > 0);
        row.emoji = food.emoji;
        row.represented = food.id;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<MenuRow> petRows(const MenuFacts& facts) {
    std::vector<MenuRow> rows;
    for (const auto& pet : facts.pets) {
        // The tick goes by id, so two pets that share a name are not both ticked.
        MenuRow row = command(pet.name, MenuAction::choosePet, {}, true, pet.id == facts.petID);
        row.represented = pet.id;
        rows.push_back(std::move(row));
    }
    rows.push_back(separator());
    rows.push_back(command("Open pets folder…", MenuAction::openPetsFolder));
    rows.push_back(command("Add a pet from a file…", MenuAction::addPetFromFile));
    rows.push_back(command("Reload pets", MenuAction::reloadPets));
    return rows;
}

template <std::size_t N>
std::vector<MenuRow> choiceRows(const std::array<MenuChoice, N>& choices, MenuAction action,
                                double setting) {
    std::vector<MenuRow> rows;
    // The tolerance absorbs rounding in the setting and is far smaller than the gaps between
    // choices, so at most one row is ticked: a size of 0.605 ticks Normal (0.6), while 0.7 ticks
    // none.
    for (const MenuChoice& choice : choices) {
        MenuRow row = command(std::string(choice.label), action, {}, true,
                              std::abs(setting - choice.value) < 0.01);
        row.represented = choice.value;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Mischief on demand comes from a free pet: the entry says why when it cannot, as the pet's
// errands come and go too quickly for a greyed entry alone to make sense.
std::optional<std::string> noMischiefBecause(const MenuFacts& facts) {
    // The first reason that holds wins, so the more telling ones come before the general "is
    // busy", which may be true at the same time.
    if (facts.laserActive)
        return facts.name + " is playing";
    if (facts.bowlOnScreen)
        return facts.name + " has a meal waiting";
    if (facts.petBusy)
        return facts.name + " is busy";
    return std::nullopt;
}

MenuRow mischiefRow(const MenuFacts& facts) {
    // One answer decides both title and state, so a greyed entry always carries its reason, as in
    // "Get up to mischief (Alfie is playing)".
    const auto because = noMischiefBecause(facts);
    return command(because ? "Get up to mischief (" + *because + ")" : "Get up to mischief",
                   MenuAction::mischiefNow, {}, !because);
}

} // namespace

std::vector<MenuRow> build(const MenuFacts& facts) {
    const std::string& name = facts.name;
    std::vector<MenuRow> rows;
    // These two rows must stay first and in this order, since `headerRow` and `moodRow` give their
    // positions as 0 and 1.
    rows.push_back(line(facts.headerTitle));
    rows.push_back(line(facts.moodLine));
    rows.push_back(separator());
    rows.push_back(command("Care for " + name + "…", MenuAction::openCare, "c"));
    // A running game changes the title as well; a tired pet only greys the usual one.
    rows.push_back(command(facts.laserActive ? "Laser chase in progress…" : "Play laser chase",
                           MenuAction::startLaser, "l", !facts.laserActive && !facts.tired));
    rows.push_back(submenu("Feed", feedRows(facts)));
    rows.push_back(separator());
    rows.push_back(command(facts.paused ? "Wake " + name + " up" : "Nap time (stop chasing)",
                           MenuAction::togglePause));
    // This row and others below come and go with the facts, so the positions of later rows are not
    // fixed.
    if (facts.parked)
        rows.push_back(command("Let " + name + " chase again", MenuAction::unpark));
    rows.push_back(command((facts.hidden ? "Show " : "Hide ") + name, MenuAction::toggleHidden));
    rows.push_back(command("Bring " + name + " to the cursor", MenuAction::summon));
    if (facts.seasonalUnlocked)
        rows.push_back(command("Christmas decorations", MenuAction::toggleChristmas, {}, true,
                               facts.christmasOn));
    rows.push_back(mischiefRow(facts));
    rows.push_back(separator());
    rows.push_back(submenu("Pets", petRows(facts)));
    rows.push_back(submenu("Size", choiceRows(sizes, MenuAction::setSize, facts.size)));
    rows.push_back(submenu("Speed", choiceRows(speeds, MenuAction::setSpeed, facts.speed)));
    // With nothing to play on, the setting is kept but not offered.
    if (facts.soundDevice)
        rows.push_back(command("Sounds", MenuAction::toggleSound, {}, true, facts.sound));
    else
        rows.push_back(command("Sounds (no sound device)", MenuAction::toggleSound, {}, false));
    rows.push_back(command("Open at login", MenuAction::toggleLogin, {}, true, facts.openAtLogin));
    // Tests whether there is an answer, not what it is: a present `false` still shows the entry,
    // unticked.
    if (facts.followEverywhere)
        rows.push_back(command(FollowEverywhere::menuTitle, MenuAction::toggleFollowEverywhere, {},
                               true, *facts.followEverywhere));
    rows.push_back(separator());
    rows.push_back(command("Quit Mewlark", MenuAction::quit, "q"));
    return rows;
}

} // namespace mewlark::MenuModel
