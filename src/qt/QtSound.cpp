#include "QtSound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

namespace mewlark::qt {

namespace {

QUrl fileUrl(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file.string()));
}

// WAV is decoded by Qt itself, with no media backend involved, and starts with low latency.
class WavSound : public Sound {
  public:
    WavSound(const std::filesystem::path& file, const QMediaDevices& devices) {
        effect_.setSource(fileUrl(file));
        QObject::connect(&devices, &QMediaDevices::audioOutputsChanged, &effect_,
                         [this] { effect_.setAudioDevice(QMediaDevices::defaultAudioOutput()); });
    }
    void setVolume(double volume) override { effect_.setVolume(float(volume)); }
    void playFromStart() override {
        effect_.stop();
        effect_.play();
    }
    void stop() override { effect_.stop(); }

  private:
    QSoundEffect effect_;
};

// Every other format goes through the media backend, which may or may not decode it.
class MediaSound : public Sound {
  public:
    MediaSound(const std::filesystem::path& file, const QMediaDevices& devices) {
        player_.setAudioOutput(&output_);
        player_.setSource(fileUrl(file));
        QObject::connect(&devices, &QMediaDevices::audioOutputsChanged, &output_,
                         [this] { output_.setDevice(QMediaDevices::defaultAudioOutput()); });
    }
    void setVolume(double volume) override { output_.setVolume(float(volume)); }
    void playFromStart() override {
        player_.setPosition(0);
        player_.play();
    }
    void stop() override { player_.stop(); }

  private:
    QAudioOutput output_;
    QMediaPlayer player_;
};

} // namespace

// A sound made while no device was there plays on the default one once it is plugged in.
QtSoundSystem::QtSoundSystem() {
    QObject::connect(&devices_, &QMediaDevices::audioOutputsChanged, [this] {
        if (onDevicesChanged)
            onDevicesChanged();
    });
}

std::unique_ptr<Sound> QtSoundSystem::open(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    if (file.extension() == ".wav")
        return std::make_unique<WavSound>(file, devices_);
    return std::make_unique<MediaSound>(file, devices_);
}

bool QtSoundSystem::hasDevice() const {
    return !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace mewlark::qt
