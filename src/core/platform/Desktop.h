#pragma once

#include "geometry/Geometry.h"
#include "geometry/ScreenArea.h"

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

class Desktop;

// A line writer that hands each line to the desktop's system log.
std::function<void(const std::string&)> systemLogOf(Desktop& desktop);

class Desktop {
  public:
    virtual ~Desktop() = default;
    virtual std::vector<Screen> screens() const = 0;
    virtual std::optional<Screen> mainScreen() const = 0;
    ScreenArea screenArea() const {
        ScreenArea area;
        for (const Screen& screen : screens()) {
            area.screens.push_back(screen.frame);
            area.workAreas.push_back(screen.visibleFrame);
        }
        return area;
    }
    // Where the pointer is now; may wait on the desktop's answer.
    virtual Point pointer() const = 0;
    // Asks where the pointer is without waiting for the answer, which pointerAnswer() then
    // takes. False when this desktop cannot ask ahead.
    virtual bool askPointer() { return false; }
    // The answer to the last askPointer(), once it has come; nothing while it has not.
    virtual std::optional<Point> pointerAnswer() { return std::nullopt; }
    // Asked only while a press is in progress, to notice a release that went elsewhere.
    virtual bool leftButtonDown() const = 0;
    // Asks to be told once, when the pointer next moves, so that it need not be polled meanwhile.
    // False when this desktop cannot tell; the pointer must then be polled.
    virtual bool watchForPointerMotion() { return false; }
    virtual void setCursor(Cursor cursor) = 0;
    virtual void activateApp() = 0;
    // A modal message with a single default button; returns once it is dismissed. A warning
    // says that something the user asked for did not happen.
    enum class Tone { information, warning };
    virtual void alert(const std::string& message, const std::string& informative, Tone tone) = 0;
    // Whether Return in a question confirms it, or cancels it because confirming loses something.
    enum class Risk { none, losesData };
    // A modal question with a confirming button and Cancel; true when confirmed.
    virtual bool confirm(const std::string& message, const std::string& informative,
                         const std::string& confirmTitle, Risk risk) = 0;
    // A modal file chooser showing the files that match one of the patterns ("*.zip");
    // nothing when the user cancels.
    virtual std::optional<std::filesystem::path>
    chooseFile(const std::string& title, const std::vector<std::string>& patterns) = 0;
    // Shows the folder in the file manager; `failed`, when given, runs later on the main thread
    // if no file manager could show it.
    virtual void openFolder(const std::filesystem::path& folder, std::function<void()> failed) = 0;
    virtual void systemLog(const std::string& line) = 0;
    // Where systemLog's lines can be read, for messages that send the user there.
    virtual std::string systemLogPlace() const { return "the system log"; }
    // Ends the event loop; the controller's termination save still runs.
    virtual void terminate() = 0;
    // Runs the task once on the main thread, the given number of seconds from now.
    virtual void runLater(double seconds, std::function<void()> task) = 0;

    // Observers run after a screen was added, removed or resized, or the main screen changed.
    // They are told how far the coordinates of a fixed place on the desktop moved, which happens
    // when the main screen, the origin of the coordinates, changes or moves.
    using ScreensObserver = std::function<void(Vector moved)>;
    void observeScreens(ScreensObserver observer) {
        screenObservers_.push_back(std::move(observer));
    }
    // Called by the platform when the screens have changed.
    void screensChanged(Vector moved = {}) const {
        for (const auto& observer : screenObservers_)
            observer(moved);
    }

  private:
    std::vector<ScreensObserver> screenObservers_;
};

inline std::function<void(const std::string&)> systemLogOf(Desktop& desktop) {
    return [&desktop](const std::string& line) { desktop.systemLog(line); };
}

} // namespace mewlark
