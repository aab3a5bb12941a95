#pragma once

#include "packs/PetPack.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mewlark {

// The pets to choose from and the one being shown. Only the current pet's poses are decoded.
class PetRoster {
  public:
    PetRoster(const Folders& folders, Settings& settings, Desktop& desktop);

    // Looks through both pet folders and makes the saved pet (else the first whose poses decode)
    // the current one. Returns the number of folders that could not be used.
    std::size_t scan();
    // Looks through the folders again; the current pet stays.
    void reload();
    // Makes the pet with that id the current one; false, and nothing changes, when there is no
    // such pet or its poses cannot be decoded.
    bool switchTo(const std::string& id);

    // Null until a pet's poses have decoded.
    const PetPackRef& current() const { return current_; }
    const std::vector<PetPackRef>& packs() const { return packs_; }
    std::filesystem::path userPetsFolder() const;

  private:
    PetPackRef chooseSaved() const;

    Folders folders_;
    Settings& settings_;
    SystemLog log_;
    std::vector<PetPackRef> packs_;
    PetPackRef current_;
};

} // namespace mewlark
