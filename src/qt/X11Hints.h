#pragma once

#include <QWidget>

namespace mewlark::qt::X11Hints {

// Keeps a window off the taskbar and pager and on every workspace. Must run after winId() and
// before the first show(). Does nothing outside X11.
void floatOnAllWorkspaces(QWidget& window);

// Lets a window that is transparent for input take presses inside one rectangle (widget
// coordinates) again. Does nothing outside X11.
void setInputRegion(QWidget& window, QRect region);

// True when a compositing manager owns the screen's selection (transparency works).
bool compositorRunning();

} // namespace mewlark::qt::X11Hints
