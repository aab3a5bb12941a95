#include "SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <unistd.h>

namespace mewlark::qt {

namespace {

constexpr char summonMessage[] = "summon\n";

// ":0", ":0.0" and "unix:0" are one display; the name keeps only what tells displays apart.
QString displayName() {
    QString display = qEnvironmentVariable("DISPLAY");
    display.remove(QRegularExpression("^unix(?=:)"));
    display.remove(QRegularExpression("\\.\\d+$"));
    display.replace(QRegularExpression("[^A-Za-z0-9._-]"), "_");
    return display;
}

QString baseName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath() + "/mewlark-" + QString::number(getuid());
    QDir().mkpath(folder);
    return folder + "/mewlark-display" + displayName();
}

} // namespace

SingleInstance::SingleInstance()
    : socketPath_(baseName() + ".socket"), lock_(baseName() + ".lock") {
    // Only the owner's death frees the lock, never its age: a pet may run for weeks.
    lock_.setStaleLockTime(0);
    if (lock_.tryLock(0))
        listen();
}

SingleInstance::~SingleInstance() {
    if (server_)
        server_->close();
}

void SingleInstance::listen() {
    // A socket file left by a killed first start would refuse the name; the lock says it is ours.
    QLocalServer::removeServer(socketPath_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* client = server_->nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
                if (client->readAll().contains(summonMessage) && onSummon)
                    onSummon();
            });
        }
    });
    server_->listen(socketPath_);
}

bool SingleInstance::summonFirst() const {
    // The first start listens right after taking the lock; give it a moment if it is just starting.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(500)) {
            socket.write(summonMessage);
            const bool sent = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(100);
    }
    return false;
}

} // namespace mewlark::qt
