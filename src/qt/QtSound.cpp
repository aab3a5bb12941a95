#include "QtSound.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace mewlark::qt {

namespace {

class QtSound : public Sound {
  public:
    explicit QtSound(const std::filesystem::path& file) {
        player_.setAudioOutput(&output_);
        player_.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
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

std::unique_ptr<Sound> QtSoundSystem::open(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    return std::make_unique<QtSound>(file);
}

} // namespace mewlark::qt
