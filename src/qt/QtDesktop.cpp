/*
 * Gives the core its desktop services through Qt, X11 and external programs: screens, pointer,
 * cursor, dialogs, folders, log and timers. Positions arrive in the app's coordinates and leave in
 * the core's, converted with the current ScreenSpace. Pointer reads prefer what the desktop side
 * reports through mailbox_ and feed_, and fall back to querying X11. The pointer is read either at
 * once with pointer(), or in two steps with askPointer() and then pointerAnswer().
 */
#include "QtDesktop.h"

#include "ScreenSpace.h"
#include "SystemLog.h"
#include "X11Hints.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cmath>

namespace mewlark::qt {

namespace {

// Converts both the full area of a screen and the part left free by panels and docks.
Screen coreScreen(const QScreen& screen, const ScreenSpace& space) {
    return {space.toCore(QRectF(screen.geometry())),
            space.toCore(QRectF(screen.availableGeometry()))};
}

} // namespace

QtDesktop::QtDesktop(const Clock& clock) : clock_(clock) {
    // onMotion_ is looked up when motion occurs, so the handler may be set or replaced after
    // construction, and motion before that is ignored.
    motion_.onMotion = [this] {
        if (onMotion_)
            onMotion_();
    };
    // The feed gets a layout at once, not only at the first change of screens; the observer below
    // then replaces it whole and has no use for the Vector it is passed.
    feed_.setLayout(ScreenSpace::desktopLayout());
    observeScreens([this](Vector) { feed_.setLayout(ScreenSpace::desktopLayout()); });
}

// The primary screen comes first, and the loop skips it so that it is not listed twice. One
// ScreenSpace serves the whole list, so all its rectangles are converted alike.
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

Point QtDesktop::toCore(Point app) {
    return ScreenSpace::current().toCore(QPointF(app.x, app.y));
}

// The newest report goes to the feed before the feed is asked whether it is speaking, so that a
// report that has just arrived counts. Both steps use the same time. Const readers come through
// here, which is why the mailbox and the feed are mutable.
std::optional<Point> QtDesktop::told() const {
    const double now = clock_.monotonicSeconds();
    if (const std::optional<Point> newest = mailbox_.take())
        feed_.received(*newest, now);
    return feed_.speaking(now);
}

// Tries three sources in order: the desktop side while it speaks, then an immediate X11 query,
// then Qt's own idea of the cursor. The X11 position goes through the feed, which has the say on
// what is returned for it.
Point QtDesktop::pointer() const {
    if (const std::optional<Point> position = told())
        return toCore(*position);
    if (const std::optional<Point> x11 = query_.now())
        return toCore(feed_.pointer(*x11, clock_.monotonicSeconds()));
    const QPoint qt = QCursor::pos();
    return toCore({double(qt.x()), double(qt.y())});
}

bool QtDesktop::askPointer() {
    // While the desktop speaks, its newest report is the answer.
    mailbox_.frameWillRead();
    // The X11 query is sent only when the feed is silent. True therefore means either that a
    // report is at hand or that query_.ask() succeeded.
    return feed_.speaking(clock_.monotonicSeconds()) || query_.ask();
}

// The second half of askPointer. Unlike pointer(), it takes the answer to the query already sent
// and has no fallback to Qt's cursor: nullopt means there is no position to give.
std::optional<Point> QtDesktop::pointerAnswer() {
    if (const std::optional<Point> position = told())
        return toCore(*position);
    if (const std::optional<Point> x11 = query_.answer())
        return toCore(feed_.pointer(*x11, clock_.monotonicSeconds()));
    return std::nullopt;
}

void QtDesktop::pointerReported() {
    if (onMotion_)
        onMotion_();
}

bool QtDesktop::leftButtonDown() const {
    return X11Hints::leftButtonDown();
}

void QtDesktop::setCursor(Cursor cursor) {
    // Qt stacks override cursors, so setting the same one twice would need two restores.
    if (cursor == cursor_)
        return;
    // At most one override of ours is on the stack. Going from arrow to closedHand pushes one,
    // going on to pointingHand pops it and pushes another, and returning to arrow pops that and
    // leaves none.
    if (cursor_ != Cursor::arrow)
        QGuiApplication::restoreOverrideCursor();
    cursor_ = cursor;
    if (cursor == Cursor::closedHand)
        QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
    if (cursor == Cursor::pointingHand)
        QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
}

// Activates the first visible window that may take the focus and stops there. Windows marked to
// show without activating are passed over; if no other is visible, nothing happens.
void QtDesktop::activateApp() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->testAttribute(Qt::WA_ShowWithoutActivating)) {
            window->activateWindow();
            return;
        }
}

void QtDesktop::alert(const std::string& message, const std::string& informative, Tone tone) {
    QMessageBox box(tone == Tone::warning ? QMessageBox::Warning : QMessageBox::Information,
                    "Mewlark", QString::fromStdString(message), QMessageBox::Ok);
    // Must come before the loop below, because the box creates the label for this text only when
    // it is set.
    box.setInformativeText(QString::fromStdString(informative));
    // Paths and reasons in it are there to be copied; the box's own flag reaches only its text.
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

bool QtDesktop::confirm(const std::string& message, const std::string& informative,
                        const std::string& confirmTitle, Risk risk) {
    QMessageBox box(QMessageBox::Question, "Mewlark", QString::fromStdString(message));
    box.setInformativeText(QString::fromStdString(informative));
    QPushButton* confirmButton =
        box.addButton(QString::fromStdString(confirmTitle), QMessageBox::AcceptRole);
    QPushButton* cancelButton = box.addButton(QMessageBox::Cancel);
    // Enter picks the default button, so where data would be lost it cancels.
    box.setDefaultButton(risk == Risk::losesData ? cancelButton : confirmButton);
    box.exec();
    // Escape and the close box count as Cancel, so only a press of the confirm button gives true.
    return box.clickedButton() == confirmButton;
}

std::optional<std::filesystem::path>
QtDesktop::chooseFile(const std::string& title, const std::vector<std::string>& patterns) {
    QStringList filters;
    for (const auto& pattern : patterns)
        filters << QString::fromStdString(pattern);
    // Qt's own dialog: a tray program has no portal session to lend a desktop's native one.
    QFileDialog dialog(nullptr, QString::fromStdString(title), QDir::homePath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt reads the patterns from the brackets, separated by spaces: "*.a" and "*.b" become "Pet
    // packs (*.a *.b)".
    dialog.setNameFilter("Pet packs (" + filters.join(" ") + ")");
    activateApp();
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

void QtDesktop::openFolder(const std::filesystem::path& folder, std::function<void()> failed) {
    // xdg-open, unlike QDesktopServices, tells by its exit status whether anything showed it.
    auto* opener = new QProcess(qApp);
    // The opener's output is dropped, while its errors go to Mewlark's own standard error.
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Both connections below hold a copy of this. It runs inside a signal of the process itself,
    // so the process is deleted later, not on the spot.
    auto finish = [opener, failed = std::move(failed)](bool ok) {
        if (!ok && failed)
            failed();
        opener->deleteLater();
    };
    QObject::connect(opener, &QProcess::finished, opener,
                     [finish](int code, QProcess::ExitStatus status) {
                         finish(status == QProcess::NormalExit && code == 0);
                     });
    // A process that never started emits no finished signal, so that case is reported here. Other
    // errors are left alone: a crash, for one, also arrives as finished, and handling it twice
    // would call failed twice.
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [finish](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             finish(false);
                     });
    // Started only after both connections are made, so that an immediate failure to start is not
    // missed. The call returns without waiting for xdg-open.
    opener->start("xdg-open", {QString::fromStdString(folder.string())});
}

void QtDesktop::systemLog(const std::string& line) {
    writeSystemLog(line);
}

std::string QtDesktop::systemLogPlace() const {
    return "the system journal (journalctl -t mewlark) and standard error";
}

// Queued, so the caller runs to its end and the quit happens from the event loop.
void QtDesktop::terminate() {
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Rounds to whole milliseconds: 0.25 becomes 250, and 0.0004 becomes 0, which runs the task on a
// coming turn of the event loop. With qApp as context, the task is dropped if the application goes
// first.
void QtDesktop::runLater(double seconds, std::function<void()> task) {
    QTimer::singleShot(std::chrono::milliseconds(std::lround(seconds * 1000)), qApp,
                       std::move(task));
}

} // namespace mewlark::qt
