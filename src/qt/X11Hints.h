#pragma once

#include <QWidget>

namespace mewlark::qt::X11Hints {

// Keeps a window off the taskbar and pager and on every workspace. Must run after winId() and
// before every show() of a hidden window. Does nothing outside X11.
void floatOnAllWorkspaces(QWidget& window);

// True when a compositing manager owns the screen's selection (transparency works).
bool compositorRunning();

} // namespace mewlark::qt::X11Hints
