#pragma once

#include "QtDesktop.h"
#include "QtPictureWriter.h"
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

#include <QCoreApplication>

namespace mewlark::qt {

// Every platform service the core uses, made with Qt; needs a QApplication.
struct QtPlatform {
    explicit QtPlatform(bool showInTray) : statusItem(showInTray) {
        windows.onContextMenu = [this](QPoint at) { statusItem.popUpMenu(at); };
    }

    SystemClock clock;
    SystemRandom random;
    JsonFilePreferences preferences{UserFolders::settingsFile()};
    QtDesktop desktop;
    QtWindowSystem windows;
    QtSoundSystem sound;
    QtPictureWriter pictures;
    QtStatusItem statusItem;
    XdgAutostart loginItem{UserFolders::autostartEntry(),
                           QCoreApplication::applicationFilePath().toStdString()};
    ScreenWatcher screenWatcher{desktop};
    Platform platform{clock, random,     preferences, desktop,  windows,
                      sound, statusItem, loginItem,   pictures, UserFolders::locate()};
};

} // namespace mewlark::qt
