/*
 * Installs, removes and detects the desktop side of the pointer helper by running the desktop's
 * own command-line tools and, on Plasma, calling KWin over D-Bus. The constructor picks a
 * DesktopSide for the session; without one, install and remove only return an error. Functions
 * that change something return nullopt on success and a message for the user on failure. After
 * each attempt installed_ is read back from the desktop. Commands and D-Bus calls block the caller
 * until they finish or time out.
 */
#include "QtPointerHelper.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>

namespace mewlark::qt {

namespace fs = std::filesystem;

namespace {

// When error is set, output is empty, so a caller that looks only at output sees a failed command
// as one that printed nothing.
struct Outcome {
    std::optional<std::string> error;
    std::string output;
};

// Runs the command directly, with its arguments as given, and waits for it.
Outcome run(const Command& command) {
    QProcess process;
    QStringList arguments;
    // The first element is the program and the rest are its arguments, so a command must not be
    // empty. No shell is involved, and nothing needs quoting.
    for (auto it = command.begin() + 1; it != command.end(); ++it)
        arguments << QString::fromStdString(*it);
    process.start(QString::fromStdString(command.front()), arguments);
    if (!process.waitForStarted())
        return {command.front() + " could not be started; is it installed?", {}};
    // Running longer than 30 seconds, crashing and exiting with anything but 0 all count as
    // failure.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // Matters after a time-out, when the program is still running; one that has ended is
        // unaffected.
        process.kill();
        // What the program wrote to standard error becomes the reason: if gsettings fails with "No
        // such key", the message is "gsettings failed: No such key".
        const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return {command.front() + " failed" + (said.isEmpty() ? "" : ": " + said.toStdString()),
                {}};
    }
    return {std::nullopt, process.readAllStandardOutput().toStdString()};
}

// A variable that is not set reads as an empty string.
std::string environment(const char* name) {
    return qEnvironmentVariable(name).toStdString();
}

// Asks KWin's scripting interface to do something now; the configuration is what lasts.
std::optional<std::string> callKWinScripting(const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall("org.kde.KWin", "/Scripting",
                                                       "org.kde.kwin.Scripting", method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return "KWin did not answer: " + reply.errorMessage().toStdString();
    return std::nullopt;
}

// A failed read gives nullopt, not an empty list, so that changeList stops instead of overwriting
// the user's other extensions with a list built from nothing.
std::optional<std::vector<std::string>> readList(std::string_view key) {
    const Outcome read = run(ShellExtension::readList(key));
    if (read.error)
        return std::nullopt;
    return parseStringList(read.output);
}

// Adds the extension to one of GNOME Shell's lists of extensions, or takes it out.
std::optional<std::string> changeList(std::string_view key, bool listed) {
    auto list = readList(key);
    if (!list)
        return "GNOME's list of extensions (" + std::string(key) + ") could not be read";
    const std::string uuid(ShellExtension::uuid);
    const auto changed = listed ? withItem(*list, uuid) : withoutItem(*list, uuid);
    // A list that already is as wanted is not written again, and that counts as success.
    if (changed == *list)
        return std::nullopt;
    return run(ShellExtension::writeList(key, changed)).error;
}

} // namespace

SessionDesktop currentSessionDesktop() {
    return sessionDesktop({environment("XDG_SESSION_TYPE"), environment("WAYLAND_DISPLAY"),
                           environment("XDG_CURRENT_DESKTOP")});
}

// The Plasma version is read from the environment whatever the desktop; honoursInputRegions weighs
// it together with the session.
bool currentSessionHonoursInputRegions() {
    return honoursInputRegions(currentSessionDesktop(),
                               KWinScript::plasmaVersion(environment("KDE_SESSION_VERSION")));
}

// side_ decides all that follows. Plasma always gets one, GNOME only if the version of its shell
// can be told, and other sessions none, which makes offered() null.
QtPointerHelper::QtPointerHelper(fs::path shippedRoot, fs::path dataHome)
    : session_(currentSessionDesktop()) {
    if (session_ == SessionDesktop::kdePlasma) {
        plasma_ = KWinScript::plasmaVersion(environment("KDE_SESSION_VERSION"));
        side_ = KWinScript::side(shippedRoot, dataHome);
    }
    if (session_ == SessionDesktop::gnome)
        if (const auto shell =
                ShellExtension::shellVersion(run({"gnome-shell", "--version"}).output))
            side_ = ShellExtension::side(*shell, shippedRoot, dataHome);
    // readInstalled uses side_ unchecked, so the test for it has to come first.
    installed_ = side_ && readInstalled();
}

// Installed means both that the folder is there and that the desktop has the helper enabled. The
// folder is checked first, which spares running a command when it is missing.
bool QtPointerHelper::readInstalled() const {
    std::error_code error;
    if (!fs::is_directory(side_->installed, error))
        return false;
    if (side_->desktop == SessionDesktop::kdePlasma)
        return KWinScript::enabledReading(run(KWinScript::readEnabled(plasma_)).output);
    const auto enabled = readList(ShellExtension::enabledKey);
    return enabled && std::ranges::count(*enabled, side_->id) > 0;
}

std::optional<std::string> QtPointerHelper::install() {
    if (!side_)
        return "this desktop has no pointer helper";
    std::error_code error;
    // The error_code overload does not throw: a path that cannot be examined counts as missing.
    if (!fs::is_directory(side_->shipped, error))
        return "Mewlark's installation lacks " + side_->shipped.string();
    auto failure =
        side_->desktop == SessionDesktop::kdePlasma ? installKWinScript() : installShellExtension();
    // Read back even after a failure, because the earlier steps may have taken hold. On Plasma the
    // script can be copied and enabled while KWin fails to load it: install then returns the
    // failure, yet installed() can be true.
    installed_ = readInstalled();
    return failure;
}

std::optional<std::string> QtPointerHelper::remove() {
    if (!side_)
        return "this desktop has no pointer helper";
    auto failure =
        side_->desktop == SessionDesktop::kdePlasma ? removeKWinScript() : removeShellExtension();
    installed_ = readInstalled();
    return failure;
}

std::optional<std::string> QtPointerHelper::installKWinScript() {
    std::error_code error;
    // A folder left by an earlier installation turns this into an upgrade; the install command is
    // built differently for the two.
    const bool upgrade = fs::is_directory(side_->installed, error);
    if (auto failure = run(KWinScript::install(plasma_, *side_, upgrade)).error)
        return failure;
    if (auto failure = run(KWinScript::setEnabled(plasma_, true)).error)
        return failure;
    // An older copy may be running. KWin's start does not look for newly enabled scripts, so the
    // script is loaded by name and then started.
    const QString id = QString::fromStdString(side_->id);
    // The result is ignored, as on a first installation there is nothing to unload.
    callKWinScripting("unloadScript", {id});
    if (auto failure = callKWinScripting(
            "loadScript", {QString::fromStdString(KWinScript::mainScript(*side_).string()), id}))
        return failure;
    return callKWinScripting("start", {});
}

std::optional<std::string> QtPointerHelper::removeKWinScript() {
    // Stops the running script first. Its result is ignored too, so a KWin that does not answer
    // does not keep the script from being disabled and removed.
    callKWinScripting("unloadScript", {QString::fromStdString(side_->id)});
    // If disabling fails, the files stay, so the configuration does not go on naming a script that
    // is gone.
    if (auto failure = run(KWinScript::setEnabled(plasma_, false)).error)
        return failure;
    return run(KWinScript::remove(plasma_)).error;
}

std::optional<std::string> QtPointerHelper::installShellExtension() {
    std::error_code error;
    fs::create_directories(side_->installed, error);
    // Overwrites files already there, so the same call serves a first installation and an update.
    // The error checked below is the one this copy leaves.
    fs::copy(side_->shipped, side_->installed,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error)
        return "could not copy the extension into " + side_->installed.string() + ": " +
               error.message();
    // GNOME Shell does not run an extension that is on its disabled list, even if it is on the
    // enabled one, so it is taken off the former first.
    if (auto failure = changeList(ShellExtension::disabledKey, false))
        return failure;
    return changeList(ShellExtension::enabledKey, true);
}

std::optional<std::string> QtPointerHelper::removeShellExtension() {
    // Disabled before its files go. If the list cannot be read or written, the folder is left as
    // it is.
    if (auto failure = changeList(ShellExtension::enabledKey, false))
        return failure;
    std::error_code error;
    // A folder that does not exist is no error here, so removing twice succeeds.
    fs::remove_all(side_->installed, error);
    if (error)
        return "could not remove " + side_->installed.string() + ": " + error.message();
    return std::nullopt;
}

} // namespace mewlark::qt
