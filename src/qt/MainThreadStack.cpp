#include "MainThreadStack.h"

#include "MainLoopPulse.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <execinfo.h>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace mewlark::qt {

namespace {

constexpr int maxFrames = 48;
// The handler's own frame and the kernel's return from the signal.
constexpr int answerFrames = 2;
int stackPipe[2] = {-1, -1};

int stackSignal() {
    return SIGRTMIN + 2;
}

void onStackSignal(int) {
    const int savedErrno = errno;
    void* frames[maxFrames];
    const int count = backtrace(frames, maxFrames);
    if (count > answerFrames)
        backtrace_symbols_fd(frames + answerFrames, count - answerFrames, stackPipe[1]);
    const char end = '\0';
    [[maybe_unused]] auto written = ::write(stackPipe[1], &end, 1);
    errno = savedErrno;
}

void drain(int fd) {
    char stale[256];
    while (::read(fd, stale, sizeof stale) > 0) {
    }
}

} // namespace

MainThreadStack::MainThreadStack() : mainThread_(pthread_self()) {
    // Non-blocking both ways: a full pipe cuts the answer short rather than stopping the thread.
    if (::pipe2(stackPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // The first backtrace loads the unwinder, which allocates: not in the handler.
    void* frame;
    backtrace(&frame, 1);
    struct sigaction action {};
    action.sa_handler = onStackSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    installed_ = sigaction(stackSignal(), &action, nullptr) == 0;
}

MainThreadStack::~MainThreadStack() {
    // Ignored, not the default, which would end the process.
    std::signal(stackSignal(), SIG_IGN);
    for (int& fd : stackPipe)
        if (fd >= 0)
            ::close(std::exchange(fd, -1));
}

std::vector<std::string> MainThreadStack::capture(double wait) const {
    if (!installed_)
        return {};
    drain(stackPipe[0]);
    if (pthread_kill(mainThread_, stackSignal()) != 0)
        return {};
    const double deadline = MainLoopPulse::now() + wait;
    std::string text;
    while (text.find('\0') == std::string::npos) {
        const double left = deadline - MainLoopPulse::now();
        pollfd readable{stackPipe[0], POLLIN, 0};
        if (left <= 0 || ::poll(&readable, 1, int(std::ceil(left * 1000))) == 0)
            return {};
        char chunk[4096];
        const ssize_t got = ::read(stackPipe[0], chunk, sizeof chunk);
        if (got > 0)
            text.append(chunk, std::size_t(got));
    }
    std::vector<std::string> frames;
    std::istringstream lines(text.substr(0, text.find('\0')));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            frames.push_back(line);
    return frames;
}

} // namespace mewlark::qt
