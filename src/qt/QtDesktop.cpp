#include "QtDesktop.h"

#include "ScreenSpace.h"
#include "X11Hints.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <syslog.h>

namespace mewlark::qt {

namespace {

Screen coreScreen(const QScreen& screen, const ScreenSpace& space) {
    return {space.toCore(QRectF(screen.geometry())),
            space.toCore(QRectF(screen.availableGeometry()))};
}

} // namespace

std::vector<Screen> QtDesktop::screens() const {
    const ScreenSpace space = ScreenSpace::current();
    std::vector<Screen> result;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        result.push_back(coreScreen(*primary, space));
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            result.push_back(coreScreen(*screen, space));
    return result;
}

std::optional<Screen> QtDesktop::mainScreen() const {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return std::nullopt;
    return coreScreen(*primary, ScreenSpace::current());
}

Point QtDesktop::pointer() const {
    return ScreenSpace::current().toCore(QPointF(QCursor::pos()));
}

bool QtDesktop::leftButtonDown() const {
    return X11Hints::leftButtonDown();
}

void QtDesktop::setCursor(Cursor cursor) {
    if (cursor == cursor_)
        return;
    if (cursor_ != Cursor::arrow)
        QGuiApplication::restoreOverrideCursor();
    cursor_ = cursor;
    if (cursor == Cursor::closedHand)
        QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
    if (cursor == Cursor::pointingHand)
        QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
}

void QtDesktop::activateApp() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->testAttribute(Qt::WA_ShowWithoutActivating)) {
            window->activateWindow();
            return;
        }
}

void QtDesktop::alert(const std::string& message, const std::string& informative) {
    QMessageBox box(QMessageBox::Information, "Mewlark", QString::fromStdString(message),
                    QMessageBox::Ok);
    box.setInformativeText(QString::fromStdString(informative));
    box.exec();
}

void QtDesktop::openFolder(const std::filesystem::path& folder) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.string())));
}

void QtDesktop::systemLog(const std::string& line) {
    std::fprintf(stderr, "mewlark: %s\n", line.c_str());
    syslog(LOG_NOTICE, "%s", line.c_str());
}

void QtDesktop::terminate() {
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void QtDesktop::runLater(double seconds, std::function<void()> task) {
    QTimer::singleShot(std::chrono::milliseconds(std::lround(seconds * 1000)), qApp,
                       std::move(task));
}

} // namespace mewlark::qt
