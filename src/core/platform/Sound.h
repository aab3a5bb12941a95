#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace mewlark {

class Sound {
  public:
    virtual ~Sound() = default;
    virtual void setVolume(double volume) = 0; // 0 to 1
    virtual void playFromStart() = 0;
    virtual void stop() = 0;
};

class SoundSystem {
  public:
    virtual ~SoundSystem() = default;
    // Nothing when the file cannot be opened; a sound that later fails to decode stays silent.
    virtual std::unique_ptr<Sound> open(const std::filesystem::path& file) = 0;
    // Whether there is a device to play on. Open sounds play on whichever device is the default;
    // onDevicesChanged is called when the first device comes or the last one goes.
    virtual bool hasDevice() const { return true; }
    std::function<void()> onDevicesChanged;
};

} // namespace mewlark
