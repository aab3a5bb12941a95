#pragma once

#include "geometry/Geometry.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mewlark {

struct Screen {
    Rect frame;
    Rect visibleFrame; // without panels and docks
    friend bool operator==(const Screen&, const Screen&) = default;
};

enum class Cursor { arrow, closedHand, pointingHand };

class Desktop {
  public:
    virtual ~Desktop() = default;
    virtual std::vector<Screen> screens() const = 0;
    virtual std::optional<Screen> mainScreen() const = 0;
    virtual Point pointer() const = 0;
    virtual void setCursor(Cursor cursor) = 0;
    virtual void activateApp() = 0;
    // A modal message with a single default button; returns once it is dismissed.
    virtual void alert(const std::string& message, const std::string& informative) = 0;
    virtual void openFolder(const std::filesystem::path& folder) = 0;
    virtual void systemLog(const std::string& line) = 0;
    // Ends the event loop; the controller's termination save still runs.
    virtual void terminate() = 0;
    // Runs the task once on the main thread, the given number of seconds from now.
    virtual void runLater(double seconds, std::function<void()> task) = 0;

    // Observers run after a screen was added, removed or resized, or the main screen changed.
    void observeScreens(std::function<void()> observer) {
        screenObservers_.push_back(std::move(observer));
    }
    // Called by the platform when the screens have changed.
    void screensChanged() const {
        for (const auto& observer : screenObservers_)
            observer();
    }

  private:
    std::vector<std::function<void()>> screenObservers_;
};

} // namespace mewlark
