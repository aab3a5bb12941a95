#include "PackCommand.h"
#include "QtPlatform.h"
#include "SaveAtExit.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "X11Hints.h"
#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "platform/DebugLog.h"
#include "platform/LargeBlocks.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <thread>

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

bool usesX11() {
    return !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("xcb");
}

} // namespace

int main(int argc, char* argv[]) {
    LargeBlocks::giveBackWhenFreed();
    const auto parsed = CommandLine::parse({argv + 1, argv + argc});
    if (!parsed.request) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return CommandLine::usageStatus;
    }
    switch (parsed.request->command) {
    case CommandLine::Command::help:
        std::fputs(CommandLine::helpText().c_str(), stdout);
        return 0;
    case CommandLine::Command::version:
        std::fputs(CommandLine::versionText().c_str(), stdout);
        return 0;
    case CommandLine::Command::run:
        break;
    default:
        return qt::runPackCommand(argc, argv, *parsed.request);
    }

    setDebugLogEnabled(debugLogEnabledByEnvironment());
    const char* hatPreviewPath = std::getenv("MEWLARK_HATPREVIEW");
    choosePlatform(hatPreviewPath != nullptr);
    if (!hatPreviewPath && usesX11() && !qt::X11Hints::displayReachable()) {
        std::fprintf(stderr, "mewlark: no X11 display; Mewlark needs a desktop session (X11 or "
                             "XWayland)\n");
        return 1;
    }
    qt::X11Hints::sendImagesThroughTheSocket();

    QApplication app(argc, argv);
    app.setApplicationName("Mewlark");
    app.setQuitOnLastWindowClosed(false);
    std::optional<qt::SingleInstance> instance;
    if (!hatPreviewPath) {
        instance.emplace();
        if (!instance->isFirst()) {
            instance->summonFirst();
            std::printf("mewlark: Mewlark is already running on this display\n");
            return 0;
        }
    }
    // Connecting to the session bus, or starting one, takes a while: done meanwhile, it is ready
    // when Qt's accessibility bridge asks for it as the pet's window first shows.
    std::jthread sessionBus;
    if (!hatPreviewPath)
        sessionBus = std::jthread([] { QDBusConnection::sessionBus(); });

    qt::QtPlatform qtPlatform(hatPreviewPath == nullptr);

    AppDelegate delegate(qtPlatform.platform);
    if (instance) {
        instance->onSummon = [&] { delegate.summon(); };
        instance->onReloadPets = [&] {
            dlog("reloading the pets, as another start asked");
            delegate.reloadPets();
        };
    }
    // Every way out saves, the launch alert included.
    QObject::connect(&app, &QCoreApplication::aboutToQuit,
                     [&] { delegate.applicationWillTerminate(); });
    qt::TerminationSignals quitOnSignals(app);
    qt::SaveAtExit saveOnLostConnection([&] { delegate.applicationWillTerminate(); });
    std::optional<std::filesystem::path> hatPreviewFile;
    if (hatPreviewPath)
        hatPreviewFile = hatPreviewPath;
    if (delegate.applicationDidFinishLaunching(hatPreviewFile) == AppDelegate::Launch::terminated)
        return 0;
    if (qtPlatform.pointerHelper.session() == SessionDesktop::otherWayland && !hatPreviewPath)
        std::fprintf(stderr, "mewlark: %s\n", std::string(otherWaylandNotice).c_str());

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
    qtPlatform.desktop.setOnPointerMotion([&] {
        delegate.pointerMoved();
        paceTimer();
    });
    paceTimer();
    return app.exec();
}
