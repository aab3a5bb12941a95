#include "QtDesktop.h"
#include "QtPictureWriter.h"
#include "QtSound.h"
#include "QtStatusItem.h"
#include "QtWindowSystem.h"
#include "SystemClockAndRandom.h"
#include "TerminationSignals.h"
#include "UserFolders.h"
#include "X11Hints.h"
#include "XdgAutostart.h"
#include "app/AppDelegate.h"
#include "app/DebugLog.h"
#include "platform/JsonFilePreferences.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

using namespace mewlark;

namespace {

void choosePlatform(bool hatPreview) {
    if (hatPreview) {
        // The contact sheet needs no display at all.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    // The pet needs the global pointer and window positions, which only X11 (or XWayland) gives.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char* argv[]) {
    setDebugLogEnabled(debugLogEnabledByEnvironment());
    const char* hatPreviewPath = std::getenv("MEWLARK_HATPREVIEW");
    choosePlatform(hatPreviewPath != nullptr);

    QApplication app(argc, argv);
    app.setApplicationName("Mewlark");
    app.setQuitOnLastWindowClosed(false);

    qt::SystemClock clock;
    qt::SystemRandom random;
    JsonFilePreferences preferences(qt::UserFolders::settingsFile());
    qt::QtDesktop desktop;
    qt::QtWindowSystem windows;
    qt::QtSoundSystem sound;
    qt::QtPictureWriter pictures;
    qt::QtStatusItem statusItem(hatPreviewPath == nullptr);
    qt::XdgAutostart loginItem(qt::UserFolders::autostartEntry(),
                               QCoreApplication::applicationFilePath().toStdString());
    Platform platform{clock, random,     preferences, desktop,  windows,
                      sound, statusItem, loginItem,   pictures, qt::UserFolders::locate()};
    windows.onContextMenu = [&](QPoint at) { statusItem.popUpMenu(at); };

    AppDelegate delegate(platform);
    std::optional<std::filesystem::path> hatPreviewFile;
    if (hatPreviewPath)
        hatPreviewFile = hatPreviewPath;
    if (delegate.applicationDidFinishLaunching(hatPreviewFile) == AppDelegate::Launch::terminated)
        return 0;
    if (!qt::X11Hints::compositorRunning())
        std::fprintf(stderr, "mewlark: no compositor is running; transparent windows need one "
                             "(the pet will sit on a black box)\n");

    QObject::connect(&app, &QCoreApplication::aboutToQuit,
                     [&] { delegate.applicationWillTerminate(); });
    qt::TerminationSignals quitOnSignals(app);

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1000 / 60);
    QObject::connect(&timer, &QTimer::timeout, [&] { delegate.tick(); });
    timer.start();
    return app.exec();
}
