#pragma once

#include <QFileSystemWatcher>
#include <QLocalServer>
#include <QLockFile>
#include <QTimer>
#include <functional>
#include <memory>

class QLocalSocket;

namespace mewlark::qt {

// One Mewlark per user and display. The first start holds a lock file and listens on a local
// socket beside it, both in a private runtime folder (RuntimeFolder); a later start finds the
// lock taken and asks the first, through the socket, for the pet, and the first answers once it
// has acted. A lock left by a killed process is taken over: the lock file names its owner's
// process, which no longer runs. Problems are told on standard error as they come.
class SingleInstance {
  public:
    enum class Role {
        first, // holds the lock and answers later starts
        later, // another start holds the lock
        alone, // no lock of ours could be had: runs without handing over
    };
    enum class Handover { summoned, tookOver, unanswered };

    SingleInstance();

    Role role() const { return role_; }
    // Called in the first start when a later one asks for the pet.
    std::function<void()> onSummon;
    // Called in the first start when the pets were changed from the command line.
    std::function<void()> onReloadPets;
    // For a later start: asks the first for the pet. When the first does not answer and its
    // process is gone, this start takes the lock over and becomes the first.
    Handover summonFirst();
    // Asks the first start on every display to reload its pets, without becoming one; returns
    // how many answered.
    static int reloadPetsEverywhere();

  private:
    Role claim();
    void listen();
    void keepListening();
    void serve(QLocalSocket* client);
    void answer(QLocalSocket* client, const QByteArray& message);

    Role role_ = Role::alone;
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    QFileSystemWatcher socketFile_;
    QTimer listenAgain_;
    bool listenFailureTold_ = false;
};

} // namespace mewlark::qt
