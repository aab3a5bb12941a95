/*
 * Passes contents from callers to one worker thread through the single slot waiting_, with
 * changed_ signalling both new work and finished work.
 */
#include "platform/BackgroundFileWriter.h"

namespace mewlark {

BackgroundFileWriter::BackgroundFileWriter(std::filesystem::path file, Write write)
    : file_(std::move(file)), write_(std::move(write)),
      worker_([this](std::stop_token stop) { run(stop); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    wait();
    worker_.request_stop();
}

void BackgroundFileWriter::write(std::string contents) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(contents);
    }
    changed_.notify_all();
}

void BackgroundFileWriter::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void BackgroundFileWriter::run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still returns true while the slot is full, so a last content is
    // written before the loop ends.
    while (changed_.wait(lock, stop, [this] { return waiting_.has_value(); })) {
        std::string contents = std::move(*waiting_);
        waiting_.reset();
        // Set before unlocking: the slot is already empty, and without this flag wait() could
        // return before the write had run.
        writing_ = true;
        lock.unlock();
        write_(file_, contents); // a failed write is tried again by the next one
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

} // namespace mewlark
