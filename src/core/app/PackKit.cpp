/*
 * Carries out the pack commands without the pet's window, using only the folders, picture writer
 * and reload hook in Tools. run() picks one function per command; each takes its paths from the
 * request, leaves the pack work to the packs code, and turns the outcome into a message and an
 * exit status. Results go to `out`, and failures of the writing commands go to `err`.
 */
#include "app/PackKit.h"

#include "packs/PackCheck.h"
#include "packs/PackInstall.h"
#include "packs/PackSheet.h"
#include "packs/PetLibrary.h"
#include "packs/StarterPack.h"
#include "platform/DebugLog.h"
#include "platform/Settings.h"

namespace mewlark::PackKit {

namespace fs = std::filesystem;

namespace {

std::string shown(const fs::path& path) {
    return escapedForLog(path.string());
}

int checkPack(const CommandLine::Request& request, const Tools& tools, std::ostream& out) {
    const PackReport report = PackCheck::check(request.pack, tools.folders.builtInPets);
    out << (request.json ? PackCheck::json(report) : PackCheck::text(report));
    // The report is printed either way and the status depends only on whether the pack loads, so a
    // pack that loads with remarks still gives 0.
    return report.loads ? 0 : 1;
}

int newPack(const CommandLine::Request& request, const Tools& tools, std::ostream& out,
            std::ostream& err) {
    const fs::path model = tools.folders.builtInPets / request.from;
    // An empty string from write() means success; otherwise it holds the reason.
    if (auto problem = StarterPack::write(request.pack, model); !problem.empty()) {
        err << "mewlark: " << escapedForLog(problem) << "\n";
        return 1;
    }
    out << "Started a new pack in " << shown(request.pack) << " from the built-in " << request.from
        << ": draw over its PNG files, name the pet in pet.json, then run\n"
        << "  mewlark --check-pack " << shown(request.pack) << "\n";
    return 0;
}

int previewPack(const CommandLine::Request& request, const Tools& tools, std::ostream& out,
                std::ostream& err) {
    std::vector<std::string> reasons;
    // Lines logged while loading are held back and printed only if the pack fails to load; on
    // success they are dropped.
    const SystemLog log = [&](const std::string& line) { reasons.push_back(line); };
    auto pack = PetPack::load(request.pack, log);
    // The order matters: sprites are loaded only once there is a pack, and both steps add their
    // reasons to the same list.
    if (!pack || !pack->loadSprites(log)) {
        for (const auto& reason : reasons)
            err << reason << "\n";
        err << "mewlark: no sheet: Mewlark skips this pack (mewlark --check-pack tells more)\n";
        return 1;
    }
    // The sheet is measured and drawn at the same scale, so the drawing fits the size given to the
    // writer.
    const double scale = Settings::defaultSize;
    const Size size = PackSheet::size(*pack, scale);
    if (!tools.pictures.writePng(
            size, [&](Canvas& canvas) { PackSheet::draw(canvas, *pack, scale); }, request.output)) {
        err << "mewlark: cannot write " << shown(request.output) << "\n";
        return 1;
    }
    out << "Wrote the contact sheet of " << escapedForLog(pack->name()) << " to "
        << shown(request.output) << " (" << int(size.width) << " x " << int(size.height) << ")\n";
    return 0;
}

int addPet(const CommandLine::Request& request, Tools& tools, std::ostream& out,
           std::ostream& err) {
    PackInstall::Request install;
    install.source = request.pack;
    install.petsFolder = PetLibrary::userPetsFolder(tools.folders.user);
    install.builtInPets = tools.folders.builtInPets;
    install.replace = request.replace;
    // PackInstall words both outcomes; only the stream differs, so a refusal never lands in
    // standard output.
    const auto result = PackInstall::add(install);
    (result.installed() ? out : err) << PackInstall::text(result, request.pack);
    if (!result.installed())
        return 1;
    // The hook may be left empty, which counts the same as no running Mewlark being told: the pet
    // is then announced for the next start. The pack is installed either way, so the status stays
    // 0.
    if (tools.reloadRunningPets && tools.reloadRunningPets() > 0)
        out << "The running Mewlark has it in its Pets menu now.\n";
    else
        out << "Mewlark lists it in its Pets menu from its next start.\n";
    return 0;
}

} // namespace

int run(const CommandLine::Request& request, Tools& tools, std::ostream& out, std::ostream& err) {
    switch (request.command) {
    case CommandLine::Command::checkPack:
        return checkPack(request, tools, out);
    case CommandLine::Command::newPack:
        return newPack(request, tools, out, err);
    case CommandLine::Command::previewPack:
        return previewPack(request, tools, out, err);
    case CommandLine::Command::addPet:
        return addPet(request, tools, out, err);
    // Run, help and version are not pack commands and end here with status 2.
    default:
        return CommandLine::usageStatus;
    }
}

} // namespace mewlark::PackKit
