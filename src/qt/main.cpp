#include "QtPlatform.h"
#include "TerminationSignals.h"
#include "X11Hints.h"
#include "app/AppDelegate.h"
#include "app/DebugLog.h"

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

    qt::QtPlatform qtPlatform(hatPreviewPath == nullptr);

    AppDelegate delegate(qtPlatform.platform);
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
