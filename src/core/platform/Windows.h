#pragma once

#include "geometry/Geometry.h"
#include "platform/Canvas.h"

#include <memory>
#include <vector>

namespace mewlark {

// What a window shows and how it reacts; coordinates are the view's own (y up).
class WindowContent {
  public:
    virtual ~WindowContent() = default;
    virtual void draw(Canvas& canvas, Size bounds) = 0;
    virtual void mouseDown(Point) {}
    virtual void mouseDragged(Point) {}
    virtual void mouseUp(Point) {}
    virtual void rightMouseDown(Point) {}
    // Returns true when the key was used. Escape is reported as keyEscape.
    virtual bool keyDown(int) { return false; }
    static constexpr int keyEscape = 27;
};

// Borderless, transparent windows that float above ordinary ones, show on every workspace,
// have no taskbar entry and never take focus unless asked to.
enum class WindowLevel {
    overlay, // props and the laser overlay
    pet      // always above the overlay
};

class Window {
  public:
    virtual ~Window() = default;
    virtual Rect frame() const = 0; // bottom-left origin, screen coordinates
    virtual void setFrame(Rect frame) = 0;
    virtual void setIgnoresMouse(bool ignores) = 0;
    // While the window ignores the mouse, presses inside these rectangles (view coordinates) still
    // reach it, decided by the window system at the moment of the press. Under Wayland the
    // pointer, too, comes to an XWayland window only there.
    virtual void setMouseRegion(const std::vector<Rect>&) {}
    virtual void orderFront() = 0; // without activating the application
    virtual void orderOut() = 0;
    virtual bool isVisible() const = 0;
    virtual void setMayBecomeKey(bool may) = 0;
    virtual void makeKey() = 0;
    virtual void setNeedsDisplay() = 0;
    virtual void setNeedsDisplay(Rect dirty) = 0; // in view coordinates
};

class CarePanelWindow;

class WindowSystem {
  public:
    virtual ~WindowSystem() = default;
    virtual std::unique_ptr<Window> createWindow(WindowLevel level, WindowContent& content) = 0;
    virtual std::unique_ptr<CarePanelWindow> createCarePanel() = 0;
    // False while no compositor blends translucent windows with the desktop: the windows then
    // show only their opaque pixels, with hard edges.
    virtual bool composited() const { return true; }
    // False where the window system hands a window every click over its whole rectangle,
    // whatever input region the window has (KWin 5.27 under Wayland, for XWayland windows): a
    // window that lets clicks through should cover no more there than what it shows.
    virtual bool honoursInputRegions() const { return true; }
};

} // namespace mewlark
