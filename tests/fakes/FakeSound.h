/*
 * Stands in for the sound system: the sounds it opens play nothing and record their calls in one
 * shared log.
 */
#pragma once

#include "platform/Sound.h"

#include <vector>

namespace mewlark::test {

struct SoundLog {
    std::vector<std::filesystem::path> opened;
    int plays = 0;
    int stops = 0;
    double volume = 1;
};

class FakeSound : public Sound {
  public:
    explicit FakeSound(SoundLog& log) : log_(log) {}
    void setVolume(double volume) override { log_.volume = volume; }
    void playFromStart() override { ++log_.plays; }
    void stop() override { ++log_.stops; }

  private:
    // Refers to the log inside FakeSoundSystem, so a sound must not outlive the system that opened
    // it.
    SoundLog& log_;
};

class FakeSoundSystem : public SoundSystem {
  public:
    SoundLog log;
    bool opens = true;
    bool device = true;

    bool hasDevice() const override { return device; }
    // As the platform does when a device is plugged in or out.
    void devicesChange(bool present) {
        // Set before the callback, so a handler that asks hasDevice() gets the new answer.
        device = present;
        if (onDevicesChanged)
            onDevicesChanged();
    }

    std::unique_ptr<Sound> open(const std::filesystem::path& file) override {
        // Logged first, so failed attempts count too.
        log.opened.push_back(file);
        if (!opens)
            return nullptr;
        return std::make_unique<FakeSound>(log);
    }
};

} // namespace mewlark::test
