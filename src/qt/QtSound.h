#pragma once

#include "platform/Sound.h"

#include <QMediaDevices>

namespace mewlark::qt {

// Qt Multimedia playback. Formats the backend cannot decode simply stay silent.
class QtSoundSystem : public SoundSystem {
  public:
    QtSoundSystem();
    std::unique_ptr<Sound> open(const std::filesystem::path& file) override;
    bool hasDevice() const override;

  private:
    QMediaDevices devices_;
};

} // namespace mewlark::qt
