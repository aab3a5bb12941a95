#include "ScreenWatcher.h"

#include "ScreenSpace.h"
#include "platform/DebugLog.h"

#include <QGuiApplication>
#include <QScreen>

namespace mewlark::qt {

namespace {

QRect primaryGeometry() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry() : QRect();
}

// The screens' names, the primary one first.
std::string screenNames() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    QStringList names;
    if (primary)
        names << primary->name();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            names << screen->name();
    return names.join(' ').toStdString();
}

} // namespace

ScreenWatcher::ScreenWatcher(Desktop& desktop) : desktop_(desktop), primary_(primaryGeometry()) {
    // The refits are queued, so that a burst of signals from one change settles before anyone
    // refits. A new screen is watched at once: by the time a queued call ran it may be gone.
    connect(qApp, &QGuiApplication::screenAdded, this, &ScreenWatcher::watch);
    connect(qApp, &QGuiApplication::screenAdded, this, &ScreenWatcher::changed,
            Qt::QueuedConnection);
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenWatcher::changed,
            Qt::QueuedConnection);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &ScreenWatcher::changed,
            Qt::QueuedConnection);
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
}

void ScreenWatcher::watch(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &ScreenWatcher::changed, Qt::QueuedConnection);
}

void ScreenWatcher::changed() {
    const QRect primary = primaryGeometry();
    const Vector moved = ScreenSpace(primary).movedSince(ScreenSpace(primary_));
    primary_ = primary;
    desktop_.screensChanged(moved);
    // The end-to-end tests wait for the screens they set up, not for a guessed delay.
    if (debugLogEnabled())
        dlog("screens changed: " + screenNames());
}

} // namespace mewlark::qt
