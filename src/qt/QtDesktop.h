#pragma once

#include "platform/Desktop.h"

namespace mewlark::qt {

class QtDesktop : public Desktop {
  public:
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
    void runLater(double seconds, std::function<void()> task) override;

  private:
    Cursor cursor_ = Cursor::arrow;
};

} // namespace mewlark::qt
