#pragma once

#include <pthread.h>
#include <string>
#include <vector>

namespace mewlark::qt {

// Where the main thread is, for the report of a freeze: a signal sent to it makes it write its
// own backtrace into a pipe that the asking thread reads. Frames of the program itself name no
// function (it exports none): `addr2line -f -C -e mewlark <offset>` does.
class MainThreadStack {
  public:
    // On the main thread.
    MainThreadStack();
    ~MainThreadStack();
    MainThreadStack(const MainThreadStack&) = delete;
    MainThreadStack& operator=(const MainThreadStack&) = delete;

    // From another thread: the main thread's frames, innermost first, without those of its
    // answer; none if it did not answer within `wait` seconds.
    std::vector<std::string> capture(double wait) const;

  private:
    pthread_t mainThread_;
    bool installed_ = false;
};

} // namespace mewlark::qt
