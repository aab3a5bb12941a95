#pragma once

#include "X11RootWatch.h"

#include <cstdint>
#include <functional>

namespace mewlark::qt {

// Keeps windows that bypass the window manager above the managed windows: whenever a managed
// window comes above one of those, it asks for ours to be raised again. A window that moves or is
// resized in its place in the stack asks for nothing, so dragging a window raises nothing.
// Menus and other windows that bypass the window manager themselves are left alone, so an open
// menu stays over the pet.
class X11KeepAbove {
  public:
    // `kept` tells whether a window is one of those kept above while it is shown.
    X11KeepAbove(X11RootWatch& watch, std::function<void()> raise,
                 std::function<bool(std::uint32_t)> kept);

  private:
    // Whether a managed window lies above one of ours.
    bool overtaken(const std::vector<X11Child>& stack) const;

    std::function<void()> raise_;
    std::function<bool(std::uint32_t)> kept_;
};

} // namespace mewlark::qt
