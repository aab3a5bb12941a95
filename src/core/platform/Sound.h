#pragma once

#include <filesystem>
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
};

} // namespace mewlark
