#pragma once

#include "platform/Platform.h"
#include "props/Flake.h"
#include "props/Prop.h"
#include "props/PropsRepaint.h"
#include "props/PropsView.h"
#include "props/Sparkle.h"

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

    // What the layer tells its owner; any of them may be left empty.
    struct Callbacks {
        std::function<void(const Prop&)> cleaned = {}; // a mess was clicked away
        std::function<void(Point)> placed = {};        // a click while placing, global coordinates
        std::function<void()> placingCancelled = {};   // Escape or a right click while placing
    };
    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

    // The pet's size setting, which sizes the props: the owner passes it on in every frame.
    void setScale(double scale) { scale_ = scale; }
    double scale() const { return scale_; }

    // The window fits the union of all screens, or what it shows; called again whenever the
    // screens change.
    void fitScreens();

    PropID add(PropKind kind, Point pos);
    void move(PropID id, Point pos);
    void change(PropID id, PropKind kind); // also restarts the prop's age
    void remove(PropID id);
    void removeAll(const PropKind& kind); // every prop of that kind
    // Drawing order: later props lie over earlier ones.
    const std::vector<Prop>& props() const { return props_; }
    std::optional<Prop> prop(PropID id) const;
    std::optional<Prop> bowl() const;
    int messCount() const;
    Rect rect(const Prop& prop) const; // hit rectangle, global coordinates

    void startPlacing(std::string emoji);
    void endPlacing(); // calls no callback
    bool placing() const { return placingEmoji_.has_value(); }
    const std::optional<std::string>& placingEmoji() const { return placingEmoji_; }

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
    // Snow falls from these flakes rather than from random ones: a sky whose every flake is known.
    void snowWith(std::vector<Flake> flakes);
    const std::vector<Flake>& flakes() const { return flakes_; } // kept while the snow is off
    // No flake shows over this part of the desktop (a window of ours whose words it would
    // cover), global coordinates; nothing: snow shows everywhere.
    void keepSnowOff(std::optional<Rect> area) { snowKeptOff_ = area; }
    // Where no flake shows, in view coordinates.
    std::optional<Rect> snowKeptOff() const;
    // Props, snow, sparkles or the placing emoji.
    bool showsAnything() const;
    // Hidden with the pet; shown again with it, if there is anything to show.
    void setHidden(bool hidden);

    // One frame: ages, snow, sparkles, whether the window takes clicks, and what to repaint.
    // pointer: the pointer this frame, global coordinates.
    void update(double dt, Point pointer);

    // Where a mess was clicked away, in view coordinates, as they rise and fade.
    const std::vector<Sparkle>& sparkles() const { return sparkles_; }
    // The window's frame on the desktop, global coordinates.
    Rect frame() const { return window_->frame(); }
    // The pointer in view coordinates, as of the last frame.
    Point pointerInView() const { return pointerInView_; }
    const PropsView& view() const { return view_; }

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
    std::vector<Prop> props_;
    PropsView view_{*this};
    std::unique_ptr<Window> window_;
    Callbacks callbacks_;
    double scale_ = 0.6;
    std::optional<std::string> placingEmoji_; // present exactly while placing
    std::vector<Flake> flakes_;
    std::optional<Rect> snowKeptOff_;
    std::vector<Sparkle> sparkles_;
    Point pointerInView_;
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
