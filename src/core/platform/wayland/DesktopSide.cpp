/*
 * Tells which desktop a session runs and describes, for KDE Plasma and GNOME, where the pointer
 * add-on is copied from, where it goes and which command lines manage it. Nothing is run here:
 * functions build argument lists or interpret the text such commands print. On KDE the switch is a
 * single key in kwinrc. On GNOME it is a list of uuids, so a change means reading the list,
 * parsing it, adding or removing the uuid and writing the whole list back.
 */
#include "platform/wayland/DesktopSide.h"
#include "platform/Files.h"

#include <algorithm>
#include <charconv>

namespace mewlark {

namespace fs = std::filesystem;

namespace {

// XDG_CURRENT_DESKTOP is a colon-separated list, e.g. "ubuntu:GNOME".
bool listsDesktop(std::string_view currentDesktop, std::string_view name) {
    while (true) {
        // Whole names are compared, case included. For "ubuntu:GNOME" the first pass sees "ubuntu"
        // and the second "GNOME"; with no colon left, substr takes all that remains.
        const auto colon = currentDesktop.find(':');
        if (currentDesktop.substr(0, colon) == name)
            return true;
        if (colon == std::string_view::npos)
            return false;
        currentDesktop.remove_prefix(colon + 1);
    }
}

// KDE's tools carry the major version in their names: "kpackagetool" becomes "kpackagetool6" from
// Plasma 6 on and "kpackagetool5" below.
std::string tool(std::string_view name, int plasma) {
    return std::string(name) + (plasma >= 6 ? "6" : "5");
}

// The script's switch in kwinrc, as a KDE config tool (kreadconfig, kwriteconfig) is told of it.
Command enabledSwitch(std::string_view configTool, int plasma) {
    return {tool(configTool, plasma),
            "--file",
            "kwinrc",
            "--group",
            "Plugins",
            "--key",
            std::string(KWinScript::id) + "Enabled"};
}

} // namespace

SessionDesktop sessionDesktop(const SessionVariables& session) {
    // The session type decides when it is set; WAYLAND_DISPLAY counts only when the type is empty,
    // so an "x11" session stays X11 even with that variable present.
    const bool wayland = session.sessionType == "wayland" ||
                         (session.sessionType.empty() && !session.waylandDisplay.empty());
    if (!wayland)
        return SessionDesktop::x11;
    if (listsDesktop(session.currentDesktop, "KDE"))
        return SessionDesktop::kdePlasma;
    if (listsDesktop(session.currentDesktop, "GNOME"))
        return SessionDesktop::gnome;
    return SessionDesktop::otherWayland;
}

bool honoursInputRegions(SessionDesktop desktop, int plasma) {
    // The version matters only on KDE Plasma; for every other desktop the answer is true whatever
    // `plasma` holds.
    return desktop != SessionDesktop::kdePlasma || plasma >= 6;
}

std::string DesktopSide::explanation() const {
    const std::string what =
        desktop == SessionDesktop::gnome ? "a small GNOME Shell extension" : "a small KWin script";
    const std::string who = desktop == SessionDesktop::gnome ? "GNOME" : "KDE Plasma";
    std::string sentence = "Mewlark will install " + what + " into " + installed.string() +
                           " and switch it on, so that " + who +
                           " tells the pet where the pointer is over every window";
    return sentence + (needsNewLogin ? "; it takes effect after you next log in." : ".");
}

bool DesktopSide::installedAsShipped() const {
    // A few small text files; anything larger is not ours, and counts as different.
    constexpr std::uintmax_t largest = 1 << 20;
    std::error_code error;
    // The walk goes over the shipped folder, so extra files in the installed one make no
    // difference. Each shipped file is looked up under the same relative path in the installed
    // folder.
    for (fs::recursive_directory_iterator it(shipped, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        const auto original = Files::readBytes(it->path(), largest);
        if (original &&
            original !=
                Files::readBytes(installed / it->path().lexically_relative(shipped), largest))
            return false;
    }
    return true;
}

namespace KWinScript {

DesktopSide side(const fs::path& shippedRoot, const fs::path& dataHome) {
    return {SessionDesktop::kdePlasma, std::string(id), shippedRoot / "kwin" / id,
            dataHome / "kwin" / "scripts" / id, false};
}

Command install(int plasma, const DesktopSide& side, bool upgrade) {
    return {tool("kpackagetool", plasma), "--type=KWin/Script", upgrade ? "--upgrade" : "--install",
            side.shipped.string()};
}

Command remove(int plasma) {
    // Removal names the package by its id, whereas install() above passes the folder it is shipped
    // in.
    return {tool("kpackagetool", plasma), "--type=KWin/Script", "--remove", std::string(id)};
}

Command setEnabled(int plasma, bool enabled) {
    Command command = enabledSwitch("kwriteconfig", plasma);
    // Switching off deletes the key instead of writing false, which leaves no entry of ours in
    // kwinrc. Either ending completes the same file, group and key arguments that readEnabled()
    // uses, so both address one setting.
    if (enabled)
        command.insert(command.end(), {"--type", "bool", "true"});
    else
        command.push_back("--delete");
    return command;
}

Command readEnabled(int plasma) {
    return enabledSwitch("kreadconfig", plasma);
}

fs::path mainScript(const DesktopSide& side) {
    // As the package's metadata names it (X-Plasma-MainScript, under contents/).
    return side.installed / "contents" / "code" / "main.js";
}

bool enabledReading(std::string_view output) {
    // The tool ends its output with a newline, so "true\n" must be trimmed before the comparison.
    // Anything else, an empty output included, reads as switched off.
    while (!output.empty() && (output.back() == '\n' || output.back() == ' '))
        output.remove_suffix(1);
    return output == "true";
}

int plasmaVersion(std::string_view kdeSessionVersion) {
    int version = 0;
    // from_chars leaves version at 0 when the text does not start with a number, so an unset
    // variable gives 5, as "4" does, while "6" gives 6.
    std::from_chars(kdeSessionVersion.data(), kdeSessionVersion.data() + kdeSessionVersion.size(),
                    version);
    return version >= 6 ? version : 5;
}

} // namespace KWinScript

namespace ShellExtension {

std::optional<DesktopSide> side(int shell, const fs::path& shippedRoot, const fs::path& dataHome) {
    if (shell < 43)
        return std::nullopt;
    // GNOME 45 moved extensions to JavaScript modules; 43 and 44 load the older format.
    const std::string format = shell >= 45 ? "45" : "43";
    // Shell 44 gets the "43" folder and shell 46 the "45" one. The installed path leaves the
    // format out, so either format lands in the same place.
    return DesktopSide{SessionDesktop::gnome, std::string(uuid),
                       shippedRoot / "gnome-shell" / format / uuid,
                       dataHome / "gnome-shell" / "extensions" / uuid, true};
}

std::optional<int> shellVersion(std::string_view versionOutput) {
    // In "GNOME Shell 43.9" the first digit is the 4 of 43, and from_chars stops at the dot,
    // giving 43. The test for end must come before the iterator is dereferenced.
    const auto digit =
        std::ranges::find_if(versionOutput, [](char c) { return c >= '0' && c <= '9'; });
    if (digit == versionOutput.end())
        return std::nullopt;
    int version = 0;
    std::from_chars(&*digit, versionOutput.data() + versionOutput.size(), version);
    return version;
}

Command readList(std::string_view key) {
    return {"gsettings", "get", "org.gnome.shell", std::string(key)};
}

Command writeList(std::string_view key, const std::vector<std::string>& uuids) {
    return {"gsettings", "set", "org.gnome.shell", std::string(key), formatStringList(uuids)};
}

} // namespace ShellExtension

std::optional<std::vector<std::string>> parseStringList(std::string_view text) {
    // Parsing consumes `text` from the front; the lambda captures it by reference, so skipping
    // spaces moves the same position on.
    auto skipSpace = [&] {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\n'))
            text.remove_prefix(1);
    };
    skipSpace();
    // "@as" is the type mark that GSettings puts before an empty list, as in "@as []".
    if (text.starts_with("@as"))
        text.remove_prefix(3);
    skipSpace();
    if (!text.starts_with('['))
        return std::nullopt;
    text.remove_prefix(1);
    std::vector<std::string> strings;
    for (;;) {
        skipSpace();
        if (text.starts_with(']'))
            break;
        if (text.empty() || (text.front() != '\'' && text.front() != '"'))
            return std::nullopt;
        const char quote = text.front();
        text.remove_prefix(1);
        std::string value;
        while (!text.empty() && text.front() != quote) {
            // A backslash is dropped and the character after it taken as it stands, so an escaped
            // quote does not end the string.
            if (text.front() == '\\' && text.size() > 1)
                text.remove_prefix(1);
            value += text.front();
            text.remove_prefix(1);
        }
        // The text ran out before the closing quote, so the whole list is refused rather than
        // returned in part.
        if (text.empty())
            return std::nullopt;
        text.remove_prefix(1);
        strings.push_back(std::move(value));
        skipSpace();
        // After an item only a comma or the closing bracket may follow. A comma just before the
        // bracket is accepted, since the next pass sees the bracket first.
        if (text.starts_with(','))
            text.remove_prefix(1);
        else if (!text.starts_with(']'))
            return std::nullopt;
    }
    return strings;
}

std::string formatStringList(const std::vector<std::string>& strings) {
    // A bare "[]" does not say what its elements are, so the empty list is written with its type.
    if (strings.empty())
        return "@as []";
    std::string text = "[";
    for (const std::string& value : strings) {
        if (text.size() > 1)
            text += ", ";
        text += '\'';
        for (const char c : value) {
            // Escaping quotes and backslashes lets parseStringList() read the same value back:
            // it's is written as 'it\'s'.
            if (c == '\'' || c == '\\')
                text += '\\';
            text += c;
        }
        text += '\'';
    }
    return text + "]";
}

std::vector<std::string> withItem(std::vector<std::string> list, const std::string& item) {
    // Removing first keeps the item single however often it is added: adding b to [b, a, b] gives
    // [a, b].
    list = withoutItem(std::move(list), item);
    list.push_back(item);
    return list;
}

std::vector<std::string> withoutItem(std::vector<std::string> list, const std::string& item) {
    std::erase(list, item);
    return list;
}

} // namespace mewlark
