#pragma once

#include "PointerMailbox.h"
#include "X11PointerMotion.h"
#include "X11PointerQuery.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/wayland/PointerFeed.h"

namespace mewlark::qt {

class QtDesktop : public Desktop {
  public:
    explicit QtDesktop(const Clock& clock);
    std::vector<Screen> screens() const override;
    std::optional<Screen> mainScreen() const override;
    Point pointer() const override;
    bool askPointer() override;
    std::optional<Point> pointerAnswer() override;
    bool leftButtonDown() const override;
    bool watchForPointerMotion() override { return motion_.watch(); }
    void setCursor(Cursor cursor) override;
    void activateApp() override;
    void alert(const std::string& message, const std::string& informative, Tone tone) override;
    bool confirm(const std::string& message, const std::string& informative,
                 const std::string& confirmTitle, Risk risk) override;
    std::optional<std::filesystem::path>
    chooseFile(const std::string& title, const std::vector<std::string>& patterns) override;
    void openFolder(const std::filesystem::path& folder, std::function<void()> failed) override;
    void systemLog(const std::string& line) override;
    std::string systemLogPlace() const override;
    void terminate() override;
    void runLater(double seconds, std::function<void()> task) override;

    // Called once after each watchForPointerMotion when the pointer moves, and when the desktop
    // side reports a position while the frames do not read the pointer at each.
    void setOnPointerMotion(std::function<void()> then) { onMotion_ = std::move(then); }
    // Where the desktop side leaves its positions, in the desktop's logical coordinates.
    PointerMailbox& pointerMailbox() { return mailbox_; }
    // The mailbox asked for the frames to be woken.
    void pointerReported();

  private:
    // The pointer in the core's coordinates, from a position in the app's.
    static Point toCore(Point app);
    // The desktop side's newest position, in the app's coordinates, while it speaks.
    std::optional<Point> told() const;

    const Clock& clock_;
    X11PointerMotion motion_;
    mutable X11PointerQuery query_;
    std::function<void()> onMotion_;
    mutable PointerMailbox mailbox_{clock_};
    mutable PointerFeed feed_;
    Cursor cursor_ = Cursor::arrow;
};

} // namespace mewlark::qt
