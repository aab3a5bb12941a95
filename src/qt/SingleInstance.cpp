#include "SingleInstance.h"

#include "RuntimeFolder.h"
#include "platform/DebugLog.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace mewlark::qt {

namespace {

constexpr char summonMessage[] = "summon\n";
constexpr char reloadPetsMessage[] = "reload-pets\n";
// The first start's answer, once it has acted on a message.
constexpr char doneAnswer[] = "done\n";
// A client that takes more room or time than a message needs is stuck or hostile; beyond a few
// at once, new ones are turned away: none of them may use up the first start's open files.
constexpr int longestMessage = 64;
constexpr int clientMilliseconds = 2000;
constexpr int mostClients = 16;
// The first answers only once its event loop runs, which on a busy machine may take a while
// after it took the lock.
constexpr int answerMilliseconds = 10'000;
constexpr int listenAgainMilliseconds = 1000;

void warn(const QString& text) {
    std::fprintf(stderr, "mewlark: %s\n", qPrintable(text));
}

SingleInstance::Role runAlone(const QString& why) {
    warn(why + "; this Mewlark runs without handing over to later starts");
    return SingleInstance::Role::alone;
}

// ":0", ":0.0" and "unix:0" are one display; the name keeps only what tells displays apart.
QString displayName() {
    QString display = qEnvironmentVariable("DISPLAY");
    display.remove(QRegularExpression("^unix(?=:)"));
    display.remove(QRegularExpression("\\.\\d+$"));
    display.replace(QRegularExpression("[^A-Za-z0-9._-]"), "_");
    return display;
}

enum class Reply { nobodyListens, unanswered, done };

Reply ask(const QString& socketPath, const char* message, const QDeadlineTimer& patience) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(patience.remainingTime())))
        return Reply::nobodyListens;
    socket.write(message);
    while (!socket.canReadLine() && socket.waitForReadyRead(int(patience.remainingTime()))) {
    }
    return socket.canReadLine() && socket.readLine() == doneAnswer ? Reply::done
                                                                   : Reply::unanswered;
}

// Asks until the first start has acted on the message, or patience runs out: a client turned
// away while others are served, or one that comes as the first starts, asks again a moment later.
bool tell(const QString& socketPath, const char* message, bool waitForListener) {
    const QDeadlineTimer patience(answerMilliseconds);
    for (;;) {
        const Reply reply = ask(socketPath, message, patience);
        if (reply == Reply::done)
            return true;
        if ((reply == Reply::nobodyListens && !waitForListener) || patience.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

void drop(QLocalSocket* client) {
    client->abort();
    client->deleteLater();
}

} // namespace

SingleInstance::SingleInstance() {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* client = server_.nextPendingConnection())
            serve(client);
    });
    QObject::connect(&socketFile_, &QFileSystemWatcher::fileChanged, &socketFile_,
                     [this] { keepListening(); });
    listenAgain_.setSingleShot(true);
    listenAgain_.setInterval(listenAgainMilliseconds);
    QObject::connect(&listenAgain_, &QTimer::timeout, &listenAgain_, [this] { listen(); });
    role_ = claim();
}

SingleInstance::Role SingleInstance::claim() {
    const RuntimeFolder::Found runtime = RuntimeFolder::locate();
    if (runtime.folder.empty())
        return runAlone(QString::fromStdString(runtime.warning));
    if (!runtime.warning.empty())
        warn(QString::fromStdString(runtime.warning));
    const QString base =
        QString::fromStdString(runtime.folder.string()) + "/mewlark-display" + displayName();
    socketPath_ = base + ".socket";
    const QString lockPath = base + ".lock";
    // Only a lock of ours can tell of a Mewlark of ours.
    if (const std::string problem = RuntimeFolder::whyNotOurs(lockPath.toStdString());
        !problem.empty())
        return runAlone(lockPath + " " + QString::fromStdString(problem));
    lock_ = std::make_unique<QLockFile>(lockPath);
    // Only the owner's death frees the lock, never its age: a pet may run for weeks.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        listen();
        return Role::first;
    }
    if (lock_->error() == QLockFile::LockFailedError)
        return Role::later;
    return runAlone("cannot take the lock " + lockPath);
}

void SingleInstance::listen() {
    // A socket file left by a killed first start, or by a server that broke, would refuse the
    // name; the lock says it is ours.
    server_.close();
    QLocalServer::removeServer(socketPath_);
    if (!server_.listen(socketPath_)) {
        if (!std::exchange(listenFailureTold_, true))
            warn("cannot listen on " + socketPath_ + " (" + server_.errorString() +
                 "); trying again every second");
        listenAgain_.start();
        return;
    }
    listenFailureTold_ = false;
    if (!socketFile_.files().isEmpty())
        socketFile_.removePaths(socketFile_.files());
    socketFile_.addPath(socketPath_);
}

void SingleInstance::keepListening() {
    // The server closes itself, and removes its file, when an accept fails (with every file the
    // process may open in use, say); the file may also be removed by hand or by a clean-up.
    if (server_.isListening() && QFileInfo::exists(socketPath_))
        return;
    dlog("the one-instance socket was gone; listening again");
    listen();
}

void SingleInstance::serve(QLocalSocket* client) {
    const auto clients = server_.findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly);
    if (std::count_if(clients.begin(), clients.end(), [](const QLocalSocket* other) {
            return other->state() == QLocalSocket::ConnectedState;
        }) > mostClients)
        return drop(client);
    client->setReadBufferSize(longestMessage);
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    QTimer::singleShot(clientMilliseconds, client, [client] { drop(client); });
    QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
        if (client->canReadLine())
            answer(client, client->readLine());
        else if (client->bytesAvailable() >= longestMessage)
            drop(client);
    });
}

void SingleInstance::answer(QLocalSocket* client, const QByteArray& message) {
    const std::function<void()>* action = message == summonMessage       ? &onSummon
                                          : message == reloadPetsMessage ? &onReloadPets
                                                                         : nullptr;
    if (!action)
        return drop(client);
    if (*action)
        (*action)();
    client->write(doneAnswer);
    client->disconnectFromServer();
}

SingleInstance::Handover SingleInstance::summonFirst() {
    if (tell(socketPath_, summonMessage, true))
        return Handover::summoned;
    // No answer. The first may have died meanwhile, or have been killed while it wrote its lock,
    // which then names no process.
    qint64 pid = 0;
    QString host, application;
    if (!lock_->getLockInfo(&pid, &host, &application))
        lock_->removeStaleLockFile();
    if (lock_->tryLock(0)) {
        role_ = Role::first;
        listen();
        return Handover::tookOver;
    }
    warn(QString("a Mewlark (process %1) holds %2 but did not answer on %3 in %4 s; if it hangs, "
                 "end it and start again")
             .arg(pid)
             .arg(lock_->fileName(), socketPath_)
             .arg(answerMilliseconds / 1000));
    return Handover::unanswered;
}

int SingleInstance::reloadPetsEverywhere() {
    // One Mewlark per display may run; each reads the same pets folder.
    const RuntimeFolder::Found runtime = RuntimeFolder::locate();
    if (runtime.folder.empty())
        return 0;
    const QDir folder(QString::fromStdString(runtime.folder.string()));
    int told = 0;
    for (const QString& name : folder.entryList({"mewlark-display*.socket"}, QDir::System))
        told += tell(folder.filePath(name), reloadPetsMessage, false) ? 1 : 0;
    return told;
}

} // namespace mewlark::qt
