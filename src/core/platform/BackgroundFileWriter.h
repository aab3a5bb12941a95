#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace mewlark {

// Writes one file's successive contents on a worker thread, so the caller never waits for the
// disk: in order, one write at a time, and a newer content that arrives while a write runs
// replaces any older one still waiting, which would be overwritten anyway.
class BackgroundFileWriter {
  public:
    using Write = std::function<bool(const std::filesystem::path&, std::string_view)>;

    BackgroundFileWriter(std::filesystem::path file, Write write);
    // Finishes the write that is running and the one waiting.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    void write(std::string contents);
    // Returns once every content handed over so far is written (or has failed).
    void wait();

  private:
    void run(std::stop_token stop);

    const std::filesystem::path file_;
    const Write write_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::optional<std::string> waiting_;
    bool writing_ = false;
    std::jthread worker_; // last: starts after everything it uses
};

} // namespace mewlark
