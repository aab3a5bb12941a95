/*
 * Feeds the core the windows and idle time read from X11, and session switches once followSession
 * supplies the buses. Window frames pass through toCore, which relies on a cached layout and space
 * renewed when the screens change.
 */
#include "QtDesktopFeed.h"

#include "X11Properties.h"

#include <QRectF>
#include <xcb/screensaver.h>

namespace mewlark::qt {

QtDesktopFeed::QtDesktopFeed(X11RootWatch& watch, Desktop& desktop)
    : watch_(watch), windows_(watch, *this, [this](Rect x11) { return toCore(x11); }) {
    // Both cached values are renewed before windows_ is told, because it converts frames through
    // toCore, which reads them.
    desktop.observeScreens([this](Vector) {
        layout_ = ScreenSpace::desktopLayout();
        space_ = ScreenSpace::current();
        windows_.screensChanged();
    });
}

void QtDesktopFeed::followSession(QDBusConnection session, QDBusConnection system) {
    switches_.emplace(*this, std::move(session), std::move(system));
}

// Goes in two steps, from root pixels to the app's coordinates and from there to the core's.
Rect QtDesktopFeed::toCore(Rect x11) const {
    const Rect app = layout_.frameToApp(x11);
    return space_.toCore(QRectF(app.origin.x, app.origin.y, app.size.width, app.size.height));
}

// Gives nullopt without a connection, the extension or a reply, so an unknown idle time is never
// taken for zero. The server counts milliseconds: 1500 becomes 1.5.
std::optional<double> QtDesktopFeed::idleSeconds() {
    xcb_connection_t* c = watch_.connection();
    if (!c)
        return std::nullopt;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (!extension || !extension->present)
        return std::nullopt;
    const XReply<xcb_screensaver_query_info_reply_t> info(
        xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, watch_.root()), nullptr));
    if (!info)
        return std::nullopt;
    return info->ms_since_user_input / 1000.0;
}

} // namespace mewlark::qt
