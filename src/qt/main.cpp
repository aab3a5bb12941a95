#include "QtDesktop.h"
#include "QtPictureWriter.h"
#include "QtSound.h"
#include "QtStatusItem.h"
#include "QtWindowSystem.h"
#include "SystemClockAndRandom.h"
#include "TerminationSignals.h"
#include "UserFolders.h"
#include "X11Hints.h"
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

// Shared-memory images make every painted frame wait for the X server to finish the last one;
// the pet's small changed regions travel more cheaply through the socket.
void sendImagesThroughTheSocket() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace

int main(int argc, char* argv[]) {
    setDebugLogEnabled(debugLogEnabledByEnvironment());
    const char* hatPreviewPath = std::getenv("MEWLARK_HATPREVIEW");
    choosePlatform(hatPreviewPath != nullptr);
    sendImagesThroughTheSocket();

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
    Platform platform{clock,      random,   preferences,
                      desktop,    windows,  sound,
                      statusItem, pictures, qt::UserFolders::locate()};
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

    // The controller paces its frames: quick while anything moves, slow while the pet rests.
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    auto paceTimer = [&] {
        // Whole milliseconds, rounded down as before: 16 for sixty frames a second.
        const int interval = int(delegate.frameInterval() * 1000);
        if (interval != timer.interval())
            timer.start(interval);
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        delegate.frame();
        paceTimer();
    });
    desktop.setOnPointerMotion([&] {
        delegate.pointerMoved();
        paceTimer();
    });
    paceTimer();
    return app.exec();
}
