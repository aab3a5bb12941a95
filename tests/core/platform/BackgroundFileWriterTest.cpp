/*
 * Checks that file writes run on another thread, that a newer waiting write replaces an older one,
 * and that destroying the writer finishes pending work. Disk stands in for the file system and
 * uses promises to hold the first write at a known point, so the tests need no sleeps.
 */
#include "platform/BackgroundFileWriter.h"

#include <future>
#include <gtest/gtest.h>
#include <vector>

namespace mewlark {
namespace {

// Records each write and can hold the first one back until the test lets it go.
struct Disk {
    std::mutex mutex;
    std::vector<std::string> written;
    std::vector<std::thread::id> threads;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> firstStarted;

    // The returned function captures this, so a Disk must be declared before the writer that uses
    // it.
    BackgroundFileWriter::Write write() {
        return [this](const std::filesystem::path&, std::string_view contents) {
            bool first;
            {
                std::lock_guard lock(mutex);
                // Both lists are tested because a blocked first write has recorded its thread but
                // not yet its contents.
                first = written.empty() && threads.empty();
                threads.push_back(std::this_thread::get_id());
            }
            if (first) {
                firstStarted.set_value();
                released.wait();
            }
            std::lock_guard lock(mutex);
            written.emplace_back(contents);
            return true;
        };
    }
};

TEST(BackgroundFileWriter, WritesOffTheCallersThreadInOrderAndOnlyTheNewestWaiting) {
    Disk disk;
    BackgroundFileWriter writer("/nowhere/care.json", disk.write());
    writer.write("one");
    // The caller goes on while the disk is stuck on the first write.
    disk.firstStarted.get_future().wait();
    // "one" is already being written, so "two" waits and is then replaced by "three".
    writer.write("two");
    writer.write("three");
    disk.release.set_value();
    writer.wait();
    EXPECT_EQ(disk.written, (std::vector<std::string>{"one", "three"}));
    for (auto id : disk.threads)
        EXPECT_NE(id, std::this_thread::get_id());
}

TEST(BackgroundFileWriter, EndingFinishesTheLastWrite) {
    Disk disk;
    // Released beforehand, or the writer's destructor would wait forever on the first write.
    disk.release.set_value();
    {
        BackgroundFileWriter writer("/nowhere/care.json", disk.write());
        writer.write("last words");
    }
    EXPECT_EQ(disk.written, (std::vector<std::string>{"last words"}));
}

} // namespace
} // namespace mewlark
