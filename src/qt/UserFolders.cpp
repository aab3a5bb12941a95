#include "UserFolders.h"

#include <QCoreApplication>
#include <cstdlib>

namespace mewlark::qt::UserFolders {

namespace fs = std::filesystem;

namespace {

// An XDG base folder: the variable when it holds an absolute path, else the fallback under HOME.
fs::path xdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && fs::path(value).is_absolute())
        return value;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "/tmp") / fallback;
}

// A folder of the build tree's resources, or of the installed data folder.
fs::path resourceFolder(const char* name) {
    const fs::path exeFolder = QCoreApplication::applicationDirPath().toStdString();
    std::error_code error;
    for (const fs::path& candidate :
         {exeFolder / "../../resources" / name, exeFolder / "../share/mewlark" / name})
        if (fs::is_directory(candidate, error))
            return fs::weakly_canonical(candidate, error);
    return {};
}

} // namespace

Folders locate() {
    return {resourceFolder("Pets"), dataHome() / "Mewlark"};
}

fs::path dataHome() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

fs::path desktopSide() {
    return resourceFolder("desktop-side");
}

fs::path settingsFile() {
    return xdgFolder("XDG_CONFIG_HOME", ".config") / "Mewlark" / "settings.json";
}

fs::path autostartEntry() {
    return xdgFolder("XDG_CONFIG_HOME", ".config") / "autostart" / "mewlark.desktop";
}

} // namespace mewlark::qt::UserFolders
