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
constexpr char reloadPetsMessage[] = "reload-pets\n";

// ":0", ":0.0" and "unix:0" are one display; the name keeps only what tells displays apart.
QString displayName() {
    QString display = qEnvironmentVariable("DISPLAY");
    display.remove(QRegularExpression("^unix(?=:)"));
    display.remove(QRegularExpression("\\.\\d+$"));
    display.replace(QRegularExpression("[^A-Za-z0-9._-]"), "_");
    return display;
}

QString runtimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath() + "/mewlark-" + QString::number(getuid());
    QDir().mkpath(folder);
    return folder;
}

QString baseName() {
    return runtimeFolder() + "/mewlark-display" + displayName();
}

bool send(const QString& socketPath, const char* message) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(500))
        return false;
    socket.write(message);
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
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
                const QByteArray message = client->readAll();
                if (message.contains(summonMessage) && onSummon)
                    onSummon();
                if (message.contains(reloadPetsMessage) && onReloadPets)
                    onReloadPets();
            });
        }
    });
    server_->listen(socketPath_);
}

bool SingleInstance::summonFirst() const {
    // The first start listens right after taking the lock; give it a moment if it is just starting.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (send(socketPath_, summonMessage))
            return true;
        QThread::msleep(100);
    }
    return false;
}

int SingleInstance::reloadPetsEverywhere() {
    // One Mewlark per display may run; each reads the same pets folder.
    const QDir folder(runtimeFolder());
    int told = 0;
    for (const QString& name : folder.entryList({"mewlark-display*.socket"}, QDir::System))
        told += send(folder.filePath(name), reloadPetsMessage) ? 1 : 0;
    return told;
}

} // namespace mewlark::qt
