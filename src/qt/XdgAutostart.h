#pragma once

#include "platform/LoginItem.h"

#include <QString>

namespace mewlark::qt {

// Open at login as an XDG autostart entry; it counts as on when the entry exists and is not
// hidden (the way desktops switch an entry off without deleting it).
class XdgAutostart : public LoginItem {
  public:
    XdgAutostart(std::filesystem::path entry, std::filesystem::path program);

    bool enabled() const override;
    std::filesystem::path folder() const override { return entry_.parent_path(); }
    std::optional<std::string> enable() override;
    std::optional<std::string> disable() override;

    // The program as an Exec value: quoted, so any path starts exactly that program.
    static std::optional<QString> execValue(const std::filesystem::path& program);

  private:
    std::filesystem::path entry_;
    std::filesystem::path program_;
};

} // namespace mewlark::qt
