#include "PackCommand.h"
#include "QtPlatform.h"
#include "QuietRuntimeWarning.h"
#include "SaveAtExit.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "Watchdog.h"
#include "X11Hints.h"
#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/LaunchOptions.h"
#include "care/CareSnapshot.h"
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

    const LaunchOptions options = LaunchOptions::read([](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
    setDebugLogEnabled(options.debugLog);
    const bool hatPreview = options.hatPreview.has_value();
    choosePlatform(hatPreview);
    if (!hatPreview && usesX11() && !qt::X11Hints::displayReachable()) {
        std::fprintf(stderr, "mewlark: no X11 display; Mewlark needs a desktop session (X11 or "
                             "XWayland)\n");
        return 1;
    }
    qt::X11Hints::sendImagesThroughTheSocket();
    qt::quietMissingRuntimeFolderWarning();

    QApplication app(argc, argv);
    app.setApplicationName("Mewlark");
    app.setQuitOnLastWindowClosed(false);
    std::optional<qt::SingleInstance> instance;
    if (!hatPreview) {
        instance.emplace();
        if (instance->role() == qt::SingleInstance::Role::later) {
            switch (instance->summonFirst()) {
            case qt::SingleInstance::Handover::summoned:
                std::printf("mewlark: Mewlark is already running on this display\n");
                return 0;
            case qt::SingleInstance::Handover::unanswered:
                return 1; // it said why
            case qt::SingleInstance::Handover::tookOver:
                break;
            }
        }
    }
    // Connecting to the session bus, or starting one, takes a while: done meanwhile, it is ready
    // when Qt's accessibility bridge asks for it as the pet's window first shows.
    std::jthread sessionBus;
    if (!hatPreview)
        sessionBus = std::jthread([] { QDBusConnection::sessionBus(); });

    qt::QtPlatform qtPlatform(!hatPreview);

    AppDelegate delegate(qtPlatform.platform, options);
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
    if (delegate.applicationDidFinishLaunching(options.hatPreview) ==
        AppDelegate::Launch::terminated)
        return 0;
    if (qtPlatform.pointerHelper.session() == SessionDesktop::otherWayland && !hatPreview)
        std::fprintf(stderr, "mewlark: %s\n", std::string(otherWaylandNotice).c_str());

    // A stuck main thread takes no signal in: a thread of its own then saves the care state as
    // it last stood between two pieces of work, and ends the process.
    CareSnapshot careSnapshot(delegate.care());
    qt::MainLoopPulse pulse([&] { careSnapshot.take(); });
    qt::MainThreadStack mainStack;
    qt::Watchdog watchdog(pulse, mainStack, careSnapshot, quitOnSignals);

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
