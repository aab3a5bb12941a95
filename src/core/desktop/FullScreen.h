#pragma once

#include "platform/DesktopFeed.h"

#include <vector>

namespace mewlark {

// Whether the user is watching something that fills the screen (a film, a game, a slide show, a
// shared screen), so that the pet should keep out of the picture. The screen is covered when:
// - the active window is full-screen over it: small windows above it (a picture-in-picture
//   player, a note kept above) do not uncover it;
// - the topmost shown window over it is full-screen, or covers it without decorations: a film
//   left playing while the user types on another screen stays covered, and one that a normal
//   window came above on its own screen does not;
// - a window placed past the window manager (a lock screen, some games) covers it.
// Docks, the desktop's background, pop-ups (notifications, tooltips, menus) and this program's
// own windows never decide, and neither do windows that are minimised.
bool screenCovered(const Rect& screen, const std::vector<DesktopWindow>& windows);

} // namespace mewlark
