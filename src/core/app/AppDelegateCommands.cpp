/*
 * Carries out the commands that come from the menu and from the care panel's buttons. Both go
 * through perform, which picks the handler by action and then refreshes the menu. Handlers given a
 * value do nothing when it holds another type than they expect. Handlers that touch the pet reach
 * it through duties_, which stays null until a launch has found a pet, so they must not run before
 * that; summon, quit and the refresh check for it themselves.
 */
#include "app/AppDelegate.h"

#include "app/PetFileAdder.h"
#include "care/Catalog.h"
#include "platform/wayland/FollowEverywhere.h"

namespace mewlark {

// Every command ends with the menu brought up to date, once.
void AppDelegate::perform(MenuAction action, const MenuValue& value) {
    switch (action) {
    case MenuAction::none:
        return;
    case MenuAction::openCare:
        openCare();
        break;
    case MenuAction::startLaser:
        startLaser();
        break;
    case MenuAction::feedFromMenu:
        feedFromMenu(value);
        break;
    case MenuAction::togglePause:
        togglePause();
        break;
    case MenuAction::unpark:
        unpark();
        break;
    case MenuAction::toggleHidden:
        toggleHidden();
        break;
    case MenuAction::summon:
        summon();
        break;
    case MenuAction::toggleChristmas:
        toggleChristmas();
        break;
    case MenuAction::mischiefNow:
        mischiefNow();
        break;
    case MenuAction::choosePet:
        choosePet(value);
        break;
    case MenuAction::openPetsFolder:
        openPetsFolder();
        break;
    case MenuAction::addPetFromFile:
        addPetFromFile();
        break;
    case MenuAction::reloadPets:
        reloadPets();
        break;
    case MenuAction::setSize:
        setSize(value);
        break;
    case MenuAction::setSpeed:
        setSpeed(value);
        break;
    case MenuAction::toggleSound:
        toggleSound();
        break;
    case MenuAction::toggleLogin:
        toggleLogin();
        break;
    case MenuAction::toggleFollowEverywhere:
        toggleFollowEverywhere();
        break;
    // Returns instead of breaking: the process has been asked to end, so the menu is not
    // refreshed.
    case MenuAction::quit:
        quit();
        return;
    }
    if (duties_)
        menu().refresh();
}

// Also called by choosePet, to show an open panel again with the new pet.
void AppDelegate::openCare() {
    panel_.show(care(), roster_.current(), careActions());
}

// Both buttons go through perform rather than straight to the handlers, so the menu is refreshed
// after them as after its own commands.
CareActions AppDelegate::careActions() {
    // The panel is the controller's own, so these never outlive it.
    return {[this](const Food& food) { perform(MenuAction::feedFromMenu, food.id); },
            [this] { perform(MenuAction::startLaser); }};
}

void AppDelegate::startLaser() {
    laser().start();
}

void AppDelegate::feedFromMenu(const MenuValue& foodID) {
    const auto* id = std::get_if<std::string>(&foodID);
    if (!id)
        return;
    // An id the catalog does not know feeds nothing.
    if (auto food = Catalog::food(*id))
        feeding().feed(*food);
}

void AppDelegate::togglePause() {
    Cat& cat = pet();
    if (cat.paused())
        cat.wakeUp();
    else
        cat.pause();
}

void AppDelegate::unpark() {
    pet().unpark();
}

void AppDelegate::toggleHidden() {
    PetWindow& window = petWindow();
    if (!window.hidden()) {
        // Must end before hiding: a hidden pet steps no frames, so the round would stand still
        // instead of running out.
        laser().stop();
        window.setHidden(true);
    } else {
        // Moved while still hidden, so the pet comes back at the pointer and not where it was
        // hidden.
        pet().teleport(platform_.desktop.pointer());
        window.setHidden(false);
    }
}

void AppDelegate::summon() {
    if (!duties_)
        return; // a second start asked while the "No pets found" alert is open
    showIfHidden();
    pet().summon(platform_.desktop.pointer());
}

// Feeding and the laser call this too when they start; a pet already in sight stays where it is.
void AppDelegate::showIfHidden() {
    if (petWindow().hidden())
        toggleHidden();
}

void AppDelegate::toggleChristmas() {
    christmas().toggle();
}

void AppDelegate::mischiefNow() {
    // A hidden pet steps no frames: it would never get there.
    showIfHidden();
    pet().unpause();
    pet().wake();
    mischief().start();
}

void AppDelegate::choosePet(const MenuValue& packID) {
    // Nothing has changed yet when this returns, so a failed switch leaves the old pet running.
    const auto* id = std::get_if<std::string>(&packID);
    // Only the current pet's pictures are decoded; one that cannot be decoded is not switched to.
    if (!id || !roster_.switchTo(*id))
        return;
    laser().stop();
    pet().setPack(roster_.current());
    // Comes before Christmas is applied, which works from this same care model and so has to find
    // the new pet in it.
    care().switchPet(roster_.current()->id);
    christmas().apply();
    petWindow().resize();
    pet().summon(platform_.desktop.pointer());
    if (panel_.isVisible())
        openCare();
}

void AppDelegate::openPetsFolder() {
    const std::filesystem::path folder = roster_.userPetsFolder();
    // The callback handles failure and holds its own copy of the folder, so it can run after this
    // function has returned.
    platform_.desktop.openFolder(folder, [this, folder] {
        platform_.desktop.alert("Couldn't open the pets folder",
                                "No file manager could show it. Your pets folder is:\n" +
                                    folder.string(),
                                Desktop::Tone::warning);
    });
}

void AppDelegate::addPetFromFile() {
    if (PetFileAdder(platform_).run())
        reloadPets();
}

void AppDelegate::reloadPets() {
    roster_.reload();
}

void AppDelegate::setSize(const MenuValue& size) {
    const auto* value = std::get_if<double>(&size);
    if (!value)
        return;
    settings_.setSize(*value);
    // The window is resized here; the props pick up the new size from the settings at the next
    // step.
    petWindow().resize();
}

void AppDelegate::setSpeed(const MenuValue& speed) {
    if (const auto* value = std::get_if<double>(&speed))
        settings_.setSpeed(*value);
}

void AppDelegate::toggleSound() {
    settings_.setSound(!settings_.sound());
}

void AppDelegate::toggleLogin() {
    LoginItem& login = platform_.loginItem;
    // Holds the error text when the change failed, and is empty otherwise.
    const auto error = login.enabled() ? login.disable() : login.enable();
    if (error)
        platform_.desktop.alert("Couldn't change the login setting",
                                "Check that you can write to " + login.folder().string() +
                                    " and try again.\n\n" + *error,
                                Desktop::Tone::warning);
}

void AppDelegate::toggleFollowEverywhere() {
    FollowEverywhere::toggle(platform_.desktop, platform_.pointerHelper);
}

void AppDelegate::quit() {
    // Saved before the process is told to end; without a pet there is no care to save.
    if (duties_)
        care().save();
    platform_.desktop.terminate();
}

} // namespace mewlark
