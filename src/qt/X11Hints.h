#pragma once

#include <QRegion>
#include <QWidget>
#include <cstdint>

struct xcb_connection_t;

namespace mewlark::qt::X11Hints {

// Qt's own connection to the X server, or null outside X11.
xcb_connection_t* connection();

// The atom of a name, or none when the server does not answer.
std::uint32_t atom(xcb_connection_t* c, const char* name);

// Keeps a window off the taskbar and pager and on every workspace. Must run after winId() and
// before every show() of a hidden window. Does nothing outside X11.
void floatOnAllWorkspaces(QWidget& window);

// Shared-memory images make every painted frame wait for the X server to finish the last one;
// small changed regions travel more cheaply through the socket. Call before Qt starts.
void sendImagesThroughTheSocket();

// Whether an X server answers on $DISPLAY; asked before Qt, which aborts without one.
bool displayReachable();

// The left button's state on the server, wherever the release went (a grab, another client).
bool leftButtonDown();

// Lets a window that is transparent for input take presses inside a region (widget coordinates)
// again, with the next flush of Qt's connection. Does nothing outside X11.
void setInputRegion(QWidget& window, const QRegion& region);

// Sends the requests waiting on Qt's connection.
void flush();

} // namespace mewlark::qt::X11Hints
