#pragma once

#include "platform/Platform.h"

namespace mewlark::qt::UserFolders {

// The built-in pets beside the build tree or the installed data folder, and the user's data
// folder ($XDG_DATA_HOME/Mewlark).
Folders locate();
// $XDG_DATA_HOME, ~/.local/share by default
std::filesystem::path dataHome();
// The KWin script and GNOME Shell extensions shipped with the program; empty when missing.
std::filesystem::path desktopSide();
// $XDG_CONFIG_HOME/Mewlark/settings.json
std::filesystem::path settingsFile();
// $XDG_CONFIG_HOME/autostart/mewlark.desktop
std::filesystem::path autostartEntry();

} // namespace mewlark::qt::UserFolders
