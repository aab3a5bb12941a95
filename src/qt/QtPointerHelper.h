#pragma once

#include "platform/PointerHelper.h"

#include <filesystem>

namespace mewlark::qt {

// The session Mewlark runs in, as its environment tells.
SessionDesktop currentSessionDesktop();
// Whether the compositor keeps to an X11 window's input region: see honoursInputRegions.
bool currentSessionHonoursInputRegions();

// Installs the desktop side for the current user with the desktop's own tools: kpackagetool,
// kwriteconfig and KWin's D-Bus interface on KDE Plasma; a copy into the user's extensions
// folder and gsettings on GNOME.
class QtPointerHelper : public PointerHelper {
  public:
    QtPointerHelper(std::filesystem::path shippedRoot, std::filesystem::path dataHome);

    SessionDesktop session() const { return session_; }
    const DesktopSide* offered() const override { return side_ ? &*side_ : nullptr; }
    bool installed() const override { return installed_; }
    bool outdated() const override { return installed_ && !side_->installedAsShipped(); }
    std::optional<std::string> install() override;
    std::optional<std::string> remove() override;

  private:
    bool readInstalled() const;
    std::optional<std::string> installKWinScript();
    std::optional<std::string> removeKWinScript();
    std::optional<std::string> installShellExtension();
    std::optional<std::string> removeShellExtension();

    SessionDesktop session_;
    int plasma_ = 5;
    std::optional<DesktopSide> side_;
    bool installed_ = false;
};

} // namespace mewlark::qt
