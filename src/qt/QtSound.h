#pragma once

#include "platform/Sound.h"

namespace mewlark::qt {

// Qt Multimedia playback. Formats the backend cannot decode simply stay silent.
class QtSoundSystem : public SoundSystem {
  public:
    std::unique_ptr<Sound> open(const std::filesystem::path& file) override;
};

} // namespace mewlark::qt
