#pragma once

#include "platform/Sound.h"

#include <QMediaDevices>
#include <QTimer>

namespace mewlark::qt {

// Qt Multimedia playback. Formats the backend cannot decode simply stay silent.
class QtSoundSystem : public SoundSystem {
  public:
    QtSoundSystem();
    std::unique_ptr<Sound> open(const std::filesystem::path& file) override;
    bool hasDevice() const override;

  private:
    void checkDevices();

    QMediaDevices devices_;
    QTimer deviceCheck_;
    bool hadDevice_;
};

} // namespace mewlark::qt
