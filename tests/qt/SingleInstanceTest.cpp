#include "SingleInstance.h"

#include "CaseName.h"
#include "EventLoop.h"
#include "PathsOfOthers.h"
#include "ScopedVariable.h"
#include "TempFolder.h"

#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace mewlark::qt {
namespace {

namespace fs = std::filesystem;
using test::ScopedVariable;

// A blocking call of a later start, made on a thread of its own while this one serves it.
template <typename Call> auto whileServing(Call call) {
    decltype(call()) result{};
    std::unique_ptr<QThread> thread(QThread::create([&] { result = call(); }));
    thread->start();
    processEventsUntil([&] { return thread->isFinished(); });
    thread->wait();
    return result;
}

// Clients that say nothing; they connect without blocking, as the server that would accept them
// runs on this thread.
int silentClient() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

bool connectTo(int client, const fs::path& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket.string().copy(address.sun_path, sizeof address.sun_path - 1);
    return ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

bool closedByServer(int client) {
    char byte;
    const ssize_t got = ::recv(client, &byte, 1, MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN);
}

class SingleInstanceTest : public testing::Test {
  protected:
    SingleInstanceTest() { std::filesystem::permissions(runtime.path(), fs::perms::owner_all); }

    test::TempFolder runtime;
    ScopedVariable runtimeVariable{"XDG_RUNTIME_DIR", runtime.path().c_str()};
    ScopedVariable display{"DISPLAY", ":7"};
    fs::path socket = runtime / "mewlark-display_7.socket";
    fs::path lock = runtime / "mewlark-display_7.lock";
};

class ServingTest : public SingleInstanceTest {
  protected:
    ServingTest() {
        first.onSummon = [this] { ++summons; };
        first.onReloadPets = [this] { ++reloads; };
    }

    bool summoned() {
        SingleInstance later;
        EXPECT_EQ(later.role(), SingleInstance::Role::later);
        const int before = summons;
        return whileServing([&] { return later.summonFirst(); }) ==
                   SingleInstance::Handover::summoned &&
               summons == before + 1;
    }

    SingleInstance first;
    int summons = 0;
    int reloads = 0;
};

TEST_F(ServingTest, ALaterStartSummonsTheFirstAndTheCommandLineReloadsItsPets) {
    EXPECT_EQ(first.role(), SingleInstance::Role::first);
    EXPECT_TRUE(summoned());
    EXPECT_EQ(whileServing([] { return SingleInstance::reloadPetsEverywhere(); }), 1);
    EXPECT_EQ(reloads, 1);
}

// A stuck client that holds many connections and says nothing keeps no one out for long, and
// leaves the first none of them open.
TEST_F(ServingTest, HeldConnectionsAreClosedAndSummonsStillComeThrough) {
    std::vector<int> held;
    for (int i = 0; i < 64; ++i) {
        held.push_back(silentClient());
        bool connected = false;
        ASSERT_TRUE(processEventsUntil(
            [&] { return connected = connected || connectTo(held.back(), socket); }));
    }
    EXPECT_TRUE(summoned());
    EXPECT_TRUE(
        processEventsUntil([&] { return std::all_of(held.begin(), held.end(), closedByServer); }));
    for (int client : held)
        ::close(client);
}

// The first's server can break (an accept that fails when every file the process may open is in
// use closes it and removes its file) or lose its file; the first listens again.
struct BreakCase {
    const char* name;
    bool (*breakServer)(const fs::path& socket); // true once it broke
};

class BrokenServerTest : public ServingTest, public testing::WithParamInterface<BreakCase> {};

TEST_P(BrokenServerTest, IsRebuilt) {
    ASSERT_TRUE(GetParam().breakServer(socket)) << "did not break";
    EXPECT_TRUE(processEventsUntil([&] { return fs::exists(socket); })) << "did not listen again";
    EXPECT_TRUE(summoned());
}

bool removeFile(const fs::path& socket) {
    return fs::remove(socket);
}

// No file may be opened while a client waits to be accepted: the lowest free descriptor number
// becomes the limit. The client learns of the server's end as its connection, never accepted, is
// reset; one accepted and closed later would read an end of file.
bool failAnAccept(const fs::path& socket) {
    const int client = silentClient();
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowestFree);
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit lowered{rlim_t(lowestFree), limit.rlim_max};
    ::setrlimit(RLIMIT_NOFILE, &lowered);
    bool reset = false;
    if (connectTo(client, socket))
        processEventsUntil([&] {
            char byte;
            return reset = reset || (::recv(client, &byte, 1, 0) < 0 && errno == ECONNRESET);
        });
    ::setrlimit(RLIMIT_NOFILE, &limit);
    ::close(client);
    return reset;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenServerTest,
    testing::Values(BreakCase{.name = "fileRemoved", .breakServer = removeFile},
                    BreakCase{.name = "acceptFailed", .breakServer = failAnAccept}),
    test::caseName);

class LockOfOthersTest : public SingleInstanceTest,
                         public testing::WithParamInterface<test::Thing> {};

// What lies where the lock goes and is not a lock of ours tells of no Mewlark of ours: this start
// runs, alone, and leaves it be.
TEST_P(LockOfOthersTest, IsNotTakenForARunningMewlark) {
    if (!test::put(GetParam(), lock))
        GTEST_SKIP() << "giving a file to another user takes root";
    struct stat before {
    }, after{};
    ::lstat(lock.c_str(), &before);
    SingleInstance start;
    EXPECT_EQ(start.role(), SingleInstance::Role::alone);
    ::lstat(lock.c_str(), &after);
    EXPECT_EQ(after.st_mode, before.st_mode) << "replaced";
    EXPECT_EQ(after.st_uid, before.st_uid) << "replaced";
    EXPECT_FALSE(fs::exists(socket));
}

INSTANTIATE_TEST_SUITE_P(Cases, LockOfOthersTest,
                         testing::Values(test::Thing::othersFile, test::Thing::linkToFile,
                                         test::Thing::privateFolder),
                         testing::PrintToStringParamName());

} // namespace
} // namespace mewlark::qt
