#pragma once

#include "platform/Platform.h"
#include "props/Flake.h"
#include "props/Prop.h"
#include "props/PropsRepaint.h"
#include "props/PropsView.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace mewlark {

// Said in the system log when snow is wanted where the window system ignores input regions.
inline constexpr std::string_view snowLeftOutNotice =
    "no snow falls: on this desktop the window of the snow would take every click on the screen";

// The props on the desktop, the snow and the bowl-placing mode, shown in one transparent window
// over all screens. A click on a mess cleans it, a click while placing puts the bowl down, and
// every other click falls through to the windows below. The window is shown only while it shows
// something: some compositors hand an XWayland window every click over its whole rectangle,
// whatever input region it has (KWin 5.27 under Wayland), and an empty window over the desktop
// is not worth compositing anyway. For the same reason, where the window system ignores input
// regions the window covers only the props and sparkles (see PropsFrame), and all screens only
// while placing a bowl, where a click anywhere is the window's.
class PropsLayer {
  public:
    explicit PropsLayer(Platform& platform);
    ~PropsLayer();
    PropsLayer(const PropsLayer&) = delete;
    PropsLayer& operator=(const PropsLayer&) = delete;

    std::vector<Prop> props; // drawing order: later props lie over earlier ones
    PropsView view;
    std::unique_ptr<Window> window;
    double scale = 0.6; // the pet's size setting, copied in every frame
    std::function<void(const Prop&)> onClean;
    std::function<void(Point)> onPlace;
    std::function<void()> onCancelPlace;
    std::optional<std::string> placingEmoji; // present exactly while placing
    std::vector<Flake> flakes;               // kept while the snow is off

    // The window fits the union of all screens, or what it shows; called again whenever the
    // screens change.
    void fitScreens();

    PropID add(PropKind kind, Point pos);
    void move(PropID id, Point pos);
    void change(PropID id, PropKind kind); // also restarts the prop's age
    void remove(PropID id);
    std::optional<Prop> prop(PropID id) const;
    std::optional<Prop> bowl() const;
    int messCount() const;
    Rect rect(const Prop& prop) const; // hit rectangle, global coordinates

    void startPlacing(std::string emoji);
    void endPlacing(); // calls no callback
    bool placing() const { return placingEmoji.has_value(); }

    bool snow() const { return snow_; }
    // Snow is on and can be seen. Without a compositor it is left out, as hundreds of tiny
    // window shapes changing every frame would make the windows below repaint without end. Where
    // the window system ignores input regions it is left out too: a window over every screen
    // would take every click on the desktop for the weeks of the season.
    bool snowFalling() const {
        return snow_ && windows_.composited() && windows_.honoursInputRegions();
    }
    // Something on the desktop moved in the last frame or keeps moving (snow, placing).
    bool changing() const { return snowFalling() || placing() || !repaint_.dirty.empty(); }
    // Only the snow moved in the last frame: slow enough for fewer frames.
    bool onlySnowMoving() const { return snowFalling() && !placing() && !othersChanged_; }
    void setSnow(bool on);
    // Props, snow, sparkles or the placing emoji.
    bool showsAnything() const;
    // Hidden with the pet; shown again with it, if there is anything to show.
    void setHidden(bool hidden);

    // One frame: ages, snow, sparkles, whether the window takes clicks, and what to repaint.
    // pointer: the pointer this frame, global coordinates.
    void update(double dt, Point pointer);

    // From the view: a left click in view coordinates, and Escape or a right click while placing.
    void clicked(Point at);
    void cancelPlacing();

    static constexpr int flakeCount = 90;

  private:
    Prop* find(PropID id);
    void makeSnow();
    void fall(double dt);
    void ageSparkles(double dt);
    bool pointerOverMess(Point pointer) const;
    const std::vector<Rect>& messesInWindow();
    void showOrHideWindow();
    bool coversScreens() const;
    // The props with their hit rectangles and the sparkles over their lives, global coordinates.
    Rect shownOnDesktop() const;
    // Moves or resizes the window when what it shows no longer fits it.
    void fitWindow();
    void setWindowFrame(Rect frame);

    Desktop& desktop_;
    WindowSystem& windows_;
    Random& random_;
    std::mt19937_64 ids_;
    bool snow_ = false;
    bool hidden_ = false;
    bool snowShown_ = false;
    Rect screens_;               // the union of all screens, where the snow falls
    bool othersChanged_ = false; // in the last frame, anything but the flakes
    // Where each flake was when last repainted: a flake is repainted once it has moved a whole
    // point, not for every fraction of one, which halves what snow costs to show.
    std::vector<Rect> flakesShown_;
    std::vector<Rect> messesInWindow_; // the messes' hit rectangles, window coordinates
    PropsRepaint repaint_;
};

} // namespace mewlark
