/*
 * Carries out the menu's commands on the pet, its care, the settings and the desktop. A command's
 * value arrives as a variant, and one holding another type than the command expects is ignored.
 * The menu is built from a snapshot of facts, so commands such as togglePause() and setSize() end
 * by rebuilding it.
 */
#include "app/AppDelegate.h"

#include "care/Catalog.h"

#include <algorithm>

namespace mewlark {

void AppDelegate::feedFromMenu(const MenuValue& foodID) {
    const auto* id = std::get_if<std::string>(&foodID);
    if (!id)
        return;
    if (auto food = Catalog::food(*id))
        feed(*food);
}

void AppDelegate::togglePause() {
    cat->paused = !cat->paused;
    if (!cat->paused)
        cat->enter(CatState::waking, 0.55);
    buildMenu();
}

void AppDelegate::unpark() {
    cat->parked = false;
    cat->bounce(0.2);
    buildMenu();
}

// Showing again moves the pet to the pointer before the windows come forward, so it does not flash
// up at its old place.
void AppDelegate::toggleHidden() {
    hidden = !hidden;
    if (hidden) {
        stopLaser();
        window->orderOut();
        showProps(false);
    } else {
        cat->teleport(platform.desktop.pointer());
        showProps(true);
        window->orderFront();
    }
    buildMenu();
}

void AppDelegate::showProps(bool shown) {
    if (shown)
        props->window->orderFront();
    else
        props->window->orderOut();
}

void AppDelegate::comeToPointerHappy() {
    cat->teleport(platform.desktop.pointer());
    cat->enter(CatState::happy, 1.2);
}

void AppDelegate::summon() {
    if (!cat)
        return; // a second start asked while the "No pets found" alert is open
    comeToPointerHappy();
}

void AppDelegate::mischiefNow() {
    cat->paused = false;
    if (cat->state == CatState::sleeping)
        cat->enter(CatState::waking, 0.4);
    startMischief();
}

// The new pet's pictures load before anything of the current one is touched, so a failed load
// leaves the current pet running as it was.
void AppDelegate::choosePet(const MenuValue& packID) {
    const auto* id = std::get_if<std::string>(&packID);
    if (!id || *id == pack->id)
        return;
    auto found = std::find_if(packs.begin(), packs.end(),
                              [&](const PetPackRef& candidate) { return candidate->id == *id; });
    // Only the current pet's pictures are decoded; one that cannot be decoded is not switched to.
    if (found == packs.end() || !(*found)->loadSprites([this](const std::string& line) {
            platform.desktop.systemLog(line);
        }))
        return;
    // Must come before care is replaced below, or the old pet's unsaved progress would go with its
    // model.
    care->save();
    stopLaser();
    pack->releaseSprites();
    pack = *found;
    settings.setPetID(pack->id);
    cat->setPack(pack);
    care =
        std::make_unique<CareModel>(pack->id, platform.clock, platform.folders.user, &careSaveLog);
    // The new model has not heard of the Christmas setting yet.
    care->setFestive(christmasOn);
    applyChristmas();
    resizeWindow();
    comeToPointerHappy();
    // An open panel was shown with the old model, so it is shown again with the new one.
    if (panel.isVisible())
        openCare();
    buildMenu();
}

void AppDelegate::openPetsFolder() {
    platform.desktop.openFolder(userPetsFolder());
}

void AppDelegate::reloadPets() {
    // Replaces only the list to choose from; pack, the pet on screen, stays.
    packs = loadLibrary();
    buildMenu();
}

void AppDelegate::setSize(const MenuValue& size) {
    const auto* value = std::get_if<double>(&size);
    if (!value)
        return;
    settings.setSize(*value);
    resizeWindow();
    buildMenu();
}

void AppDelegate::setSpeed(const MenuValue& speed) {
    const auto* value = std::get_if<double>(&speed);
    if (!value)
        return;
    settings.setSpeed(*value);
    buildMenu();
}

void AppDelegate::toggleSound() {
    settings.setSound(!settings.sound());
    buildMenu();
}

void AppDelegate::toggleLogin() {
    LoginItem& login = platform.loginItem;
    const auto error = login.enabled() ? login.disable() : login.enable();
    if (error)
        platform.desktop.alert("Couldn't change the login setting",
                               "Check that you can write to " + login.folder().string() +
                                   " and try again.\n\n" + *error);
    // Rebuilt after a failure too, so the entry shows what enabled() reports, not what was asked.
    buildMenu();
}

void AppDelegate::quit() {
    // Without a pet there is nothing to save, but the process still ends.
    if (care)
        care->save();
    platform.desktop.terminate();
}

} // namespace mewlark
