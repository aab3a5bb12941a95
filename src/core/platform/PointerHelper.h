#pragma once

#include "platform/wayland/DesktopSide.h"

#include <optional>
#include <string>

namespace mewlark {

// The desktop side: a small add-on installed into the desktop for the current user that tells
// the app where the pointer is over windows X11 cannot see.
class PointerHelper {
  public:
    virtual ~PointerHelper() = default;
    // Nothing where this session has no desktop side to offer.
    virtual const DesktopSide* offered() const = 0;
    // Installed and switched on.
    virtual bool installed() const = 0;
    // Installed, but not as this version of Mewlark ships it.
    virtual bool outdated() const = 0;
    // Each returns nothing on success, else a description of what went wrong.
    virtual std::optional<std::string> install() = 0;
    virtual std::optional<std::string> remove() = 0;
};

} // namespace mewlark
