#pragma once

#include "ScreenSpace.h"
#include "platform/Desktop.h"

#include <QObject>
#include <QScreen>

namespace mewlark::qt {

class QtDesktop : public Desktop {
  public:
    QtDesktop();
    std::vector<Screen> screens() const override;
    std::optional<Screen> mainScreen() const override;
    Point pointer() const override;
    bool leftButtonDown() const override;
    void setCursor(Cursor cursor) override;
    void activateApp() override;
    void alert(const std::string& message, const std::string& informative) override;
    void openFolder(const std::filesystem::path& folder) override;
    void systemLog(const std::string& line) override;
    void terminate() override;

  private:
    void watch(QScreen* screen);
    void screensChanged();
    Cursor cursor_ = Cursor::arrow;
    ScreenSpace space_;
    QObject watcher_; // the screen connections end with this object
};

} // namespace mewlark::qt
