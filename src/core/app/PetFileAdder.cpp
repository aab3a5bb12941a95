/*
 * Takes a pack from the file chooser to the user's pets folder and tells the outcome in dialogs.
 * The request first goes to PackInstall::add without leave to replace; only when the answer is
 * that the name is taken is the user asked, and a yes sends the same request again with replace
 * set. Either attempt ends in the same success or refusal message.
 */
#include "app/PetFileAdder.h"

#include "packs/PackInstall.h"
#include "packs/PetLibrary.h"
#include "platform/DebugLog.h"

namespace mewlark {

namespace {

// The archives libarchive reads for us that pet packs are shared as.
const std::vector<std::string> packPatterns{"*.zip", "*.tar.gz", "*.tgz", "*.tar.xz", "*.tar"};

// Falls back to the folder's own name when the pack's info cannot be read. The empty callback
// drops the text readInfo hands it, as only the name is wanted here.
std::string installedName(const std::filesystem::path& folder) {
    auto info = PetPack::readInfo(folder, [](const std::string&) {});
    return info ? info->name : folder.filename().string();
}

} // namespace

bool PetFileAdder::run() {
    const auto file = platform_.desktop.chooseFile(chooserTitle, packPatterns);
    if (!file)
        return false;
    PackInstall::Request request{*file, PetLibrary::userPetsFolder(platform_.folders.user),
                                 platform_.folders.builtInPets};
    auto result = PackInstall::add(request);
    if (result.status == PackInstall::Result::Status::taken) {
        // Taken, yet with nothing at the target: the name belongs to a built-in pet and not to one
        // of the user's, so the dialog offers Add and warns of no data loss.
        const bool builtIn = !std::filesystem::exists(result.target);
        const std::string question = builtIn ? "Let the pet in " + file->filename().string() +
                                                   " take the place of a " + "built-in pet?"
                                             : "Replace " + installedName(result.target) + "?";
        const std::string detail =
            builtIn ? "Its folder is named " + result.id + ", like a built-in pet's: added, it " +
                          "shows instead of that one."
                    : "Your pets have a pack named " + result.id + " already. Replace it with " +
                          "the one in " + file->filename().string() + "?";
        if (!platform_.desktop.confirm(question, detail, builtIn ? "Add" : "Replace",
                                       builtIn ? Desktop::Risk::none : Desktop::Risk::losesData))
            return false;
        request.replace = true;
        result = PackInstall::add(request);
    }
    if (result.installed()) {
        dlog("added the pet pack " + result.id + " from " + file->string());
        const std::string name = installedName(result.target);
        platform_.desktop.alert("Added " + name + " to your pets",
                                name + " is in the Pets menu now.", Desktop::Tone::information);
        return true;
    }
    std::string why = result.refusal + ".";
    for (const auto& reason : result.reasons)
        why += "\n" + reason;
    platform_.desktop.alert("Couldn't add a pet from " + file->filename().string(), why,
                            Desktop::Tone::warning);
    return false;
}

} // namespace mewlark
