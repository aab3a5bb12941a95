#pragma once

#include "app/CommandLine.h"
#include "platform/Platform.h"

#include <functional>
#include <ostream>

// The pet authors' commands of the command line: check, start, preview and add a pack.
namespace mewlark::PackKit {

struct Tools {
    Folders folders;
    PictureWriter& pictures;
    // Asks every running Mewlark of the user to reload its pets; how many were told.
    std::function<int()> reloadRunningPets;
};

// Runs a checkPack, newPack, previewPack or addPet request; returns the exit status: 0 when
// it did what was asked (a checked pack loads), 1 when not.
int run(const CommandLine::Request& request, Tools& tools, std::ostream& out, std::ostream& err);

} // namespace mewlark::PackKit
