/*
 * Keeps the list of packs and the current pet, and moves decoded pixels from one pet to the next.
 * scan fills the list and then picks a current pet from it; reload replaces only the list, so the
 * current pack may be an object no longer in it. Packs are therefore matched by id, not by
 * pointer.
 */
#include "packs/PetRoster.h"

#include "packs/PetLibrary.h"

#include <algorithm>

namespace mewlark {

PetRoster::PetRoster(const Folders& folders, Settings& settings, Desktop& desktop)
    : folders_(folders), settings_(settings), log_(systemLogOf(desktop)) {}

std::size_t PetRoster::scan() {
    auto found = PetLibrary::scan(folders_.builtInPets, folders_.user, log_);
    packs_ = std::move(found.packs);
    // Picks from packs_, so the list must be in place first. A fallback pet is not written to the
    // settings; only switchTo saves an id.
    current_ = chooseSaved();
    return found.unusable;
}

void PetRoster::reload() {
    packs_ = PetLibrary::load(folders_.builtInPets, folders_.user, log_);
}

PetPackRef PetRoster::chooseSaved() const {
    // A copy, so that moving the saved pet to the front leaves packs_ sorted by name. The others
    // keep their order as fallbacks.
    std::vector<PetPackRef> order = packs_;
    if (auto saved = settings_.petID())
        std::stable_partition(order.begin(), order.end(),
                              [&](const PetPackRef& candidate) { return candidate->id == *saved; });
    for (const auto& candidate : order)
        if (candidate->loadSprites(log_))
            return candidate;
    return nullptr;
}

bool PetRoster::switchTo(const std::string& id) {
    if (current_ && id == current_->id)
        return false;
    const auto found = std::ranges::find_if(
        packs_, [&](const PetPackRef& candidate) { return candidate->id == id; });
    // The new pet is decoded before the old one is released, so a failure leaves the current pet's
    // pixels intact.
    if (found == packs_.end() || !(*found)->loadSprites(log_))
        return false;
    if (current_)
        current_->releaseSprites();
    current_ = *found;
    settings_.setPetID(current_->id);
    return true;
}

std::filesystem::path PetRoster::userPetsFolder() const {
    return PetLibrary::userPetsFolder(folders_.user);
}

} // namespace mewlark
