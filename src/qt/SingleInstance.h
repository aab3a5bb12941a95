#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <functional>
#include <memory>

namespace mewlark::qt {

// One Mewlark per user and display. The first start holds a lock file and listens on a local
// socket beside it, both in the user's runtime folder; a later start finds the lock taken and
// asks the first, through the socket, for the pet. A lock left by a killed process is taken over:
// the lock file names its owner's process, which no longer runs.
class SingleInstance {
  public:
    SingleInstance();
    ~SingleInstance();

    // True for the first start on this display.
    bool isFirst() const { return server_ != nullptr; }
    // Called in the first start when a later one asks for the pet.
    std::function<void()> onSummon;
    // Called in the first start when the pets were changed from the command line.
    std::function<void()> onReloadPets;
    // For a later start: asks the first for the pet. False when it could not be reached.
    bool summonFirst() const;
    // Asks the first start on every display to reload its pets, without becoming one; returns
    // how many were reached.
    static int reloadPetsEverywhere();

  private:
    void listen();
    QString socketPath_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace mewlark::qt
