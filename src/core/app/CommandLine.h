#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What `mewlark` is asked to do by its arguments, and the texts of --help and --version.
namespace mewlark::CommandLine {

enum class Command { run, help, version, checkPack, newPack, previewPack, addPet };

struct Request {
    Command command = Command::run;
    std::filesystem::path pack;   // the pack folder; for addPet the archive or folder to add
    std::filesystem::path output; // previewPack's picture
    std::string from = "cat";     // newPack's built-in pet
    bool json = false;            // checkPack
    bool replace = false;         // addPet
};

// A request, or one line saying what is wrong with the arguments.
struct Parsed {
    std::optional<Request> request;
    std::string error;
};

// The arguments after the program's name. The toolkit's own X11 options (-display, -platform,
// -session, each with a value) are let through for it.
Parsed parse(const std::vector<std::string>& arguments);

// The exit status for arguments that cannot be understood.
inline constexpr int usageStatus = 2;

std::string_view version();
std::string versionText();
std::string helpText();

} // namespace mewlark::CommandLine
