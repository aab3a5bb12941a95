/*
 * Builds the platform services as members of one object and gathers them in platform, the bundle
 * handed to the core. Members refer to one another, so their order of declaration is the order in
 * which they become usable. The constructor body then wires up what needs several of them at once:
 * the context menu, the tray, the session's buses and the pointer service.
 */
#pragma once

#include "PointerService.h"
#include "QtDesktop.h"
#include "QtDesktopFeed.h"
#include "QtPictureWriter.h"
#include "QtPointerHelper.h"
#include "QtSound.h"
#include "QtStatusItem.h"
#include "QtWindowSystem.h"
#include "ScreenWatcher.h"
#include "SystemClockAndRandom.h"
#include "UserFolders.h"
#include "XdgAutostart.h"
#include "platform/JsonFilePreferences.h"
#include "platform/Platform.h"
#include <QCoreApplication>
#include <optional>

namespace mewlark::qt {

// Every platform service the core uses, made with Qt; needs a QApplication.
struct QtPlatform {
    // Without showInTray there is no tray icon, no session to follow and no pointer service; the
    // context menu works either way.
    explicit QtPlatform(bool showInTray) {
        windows.onContextMenu = [this](QPoint at) { statusItem.popUpMenu(at); };
        // The buses are connected meanwhile, and the pet need not wait for them.
        if (showInTray)
            windows.afterFirstPicture([this] {
                // Runs after the constructor has returned, so this object must stay where it is:
                // the callbacks hold its address.
                statusItem.showInTray();
                desktopFeed.followSession(QDBusConnection::sessionBus(),
                                          QDBusConnection::systemBus());
            });
        // The desktop side can speak as soon as the user installs it.
        if (showInTray && pointerHelper.offered() && !pointerService.emplace(desktop).registered())
            desktop.systemLog("the pointer helper cannot reach Mewlark: " +
                              std::string(PointerService::serviceName) +
                              " could not be served on the session bus");
    }

    // Members are built from top to bottom and destroyed in reverse. The clock must precede the
    // desktop, which keeps a reference to it.
    SystemClock clock;
    SystemRandom random;
    JsonFilePreferences preferences{UserFolders::settingsFile()};
    QtDesktop desktop{clock};
    QtWindowSystem windows{currentSessionHonoursInputRegions()};
    QtSoundSystem sound;
    QtPictureWriter pictures;
    QtStatusItem statusItem;
    XdgAutostart loginItem{UserFolders::autostartEntry(),
                           QCoreApplication::applicationFilePath().toStdString()};
    QtPointerHelper pointerHelper{UserFolders::desktopSide(), UserFolders::dataHome()};
    // Stays empty unless the constructor finds a helper on offer for this desktop.
    std::optional<PointerService> pointerService;
    // Uses the root watch of windows and observes desktop, so it has to be declared below both.
    QtDesktopFeed desktopFeed{windows.rootWatch(), desktop};
    ScreenWatcher screenWatcher{desktop};
    // Last, since it is handed the services above; it is also the first to be destroyed.
    Platform platform{clock,    random,        preferences, desktop,
                      windows,  sound,         statusItem,  loginItem,
                      pictures, pointerHelper, desktopFeed, UserFolders::locate()};
};

} // namespace mewlark::qt
