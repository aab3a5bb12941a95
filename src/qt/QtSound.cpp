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

// The list of devices is kept by Qt as they come and go, so this costs no trip to the server.
constexpr int deviceCheckMilliseconds = 3000;

// WAV is decoded by Qt itself, with no media backend involved, and starts with low latency.
class WavSound : public Sound {
  public:
    explicit WavSound(const std::filesystem::path& file) { effect_.setSource(fileUrl(file)); }
    void setVolume(double volume) override { effect_.setVolume(float(volume)); }
    void playFromStart() override {
        // Made while no device was there, or before another became the default.
        if (effect_.audioDevice() != QMediaDevices::defaultAudioOutput())
            effect_.setAudioDevice(QMediaDevices::defaultAudioOutput());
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
    explicit MediaSound(const std::filesystem::path& file) {
        player_.setAudioOutput(&output_);
        player_.setSource(fileUrl(file));
    }
    void setVolume(double volume) override { output_.setVolume(float(volume)); }
    void playFromStart() override {
        if (output_.device() != QMediaDevices::defaultAudioOutput())
            output_.setDevice(QMediaDevices::defaultAudioOutput());
        player_.setPosition(0);
        player_.play();
    }
    void stop() override { player_.stop(); }

  private:
    QAudioOutput output_;
    QMediaPlayer player_;
};

} // namespace

// Qt 6.4's PulseAudio backend updates its list when a device is plugged in but does not always
// signal it, so the list is also looked at every few seconds.
QtSoundSystem::QtSoundSystem() : hadDevice_(hasDevice()) {
    QObject::connect(&devices_, &QMediaDevices::audioOutputsChanged, [this] { checkDevices(); });
    QObject::connect(&deviceCheck_, &QTimer::timeout, [this] { checkDevices(); });
    deviceCheck_.start(deviceCheckMilliseconds);
}

void QtSoundSystem::checkDevices() {
    if (hasDevice() == hadDevice_)
        return;
    hadDevice_ = !hadDevice_;
    if (onDevicesChanged)
        onDevicesChanged();
}

std::unique_ptr<Sound> QtSoundSystem::open(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    if (file.extension() == ".wav")
        return std::make_unique<WavSound>(file);
    return std::make_unique<MediaSound>(file);
}

bool QtSoundSystem::hasDevice() const {
    return !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace mewlark::qt
