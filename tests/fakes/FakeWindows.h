/*
 * Keeps windows and care panels in memory, so a test can read back what the app asked for without
 * a screen. Setters store their last value, while repaint, centring and presenting requests are
 * counted or collected. The window system gives ownership of each new window to its caller and
 * keeps a raw pointer for lookup. A window made that way points back and leaves the list when
 * destroyed, so the window system must outlive it.
 */
#pragma once

#include "care/panel/CarePanelWindow.h"
#include "platform/Windows.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace mewlark::test {

class FakeWindowSystem;

class FakeWindow : public Window {
  public:
    explicit FakeWindow(WindowLevel level, WindowContent& content,
                        FakeWindowSystem* system = nullptr)
        : level(level), content(content), system_(system) {}
    // Defined below FakeWindowSystem, because the body needs that class complete to reach its
    // list.
    ~FakeWindow() override;

    WindowLevel level;
    WindowContent& content;
    Rect frameRect;
    bool ignoresMouse = false;
    bool visible = false;
    bool mayBecomeKey = false;
    // Set by makeKey whatever mayBecomeKey holds; orderOut leaves it set.
    bool key = false;
    int redraws = 0;
    // Partial repaints in call order; a whole-window request raises redraws instead and adds
    // nothing here.
    std::vector<Rect> dirtyRects;
    std::vector<Rect> mouseRegion;

    Rect frame() const override { return frameRect; }
    void setFrame(Rect f) override { frameRect = f; }
    void setIgnoresMouse(bool ignores) override { ignoresMouse = ignores; }
    void setMouseRegion(const std::vector<Rect>& region) override { mouseRegion = region; }
    void orderFront() override { visible = true; }
    void orderOut() override { visible = false; }
    bool isVisible() const override { return visible; }
    void setMayBecomeKey(bool may) override { mayBecomeKey = may; }
    void makeKey() override { key = true; }
    void setNeedsDisplay() override { ++redraws; }
    void setNeedsDisplay(Rect dirty) override { dirtyRects.push_back(dirty); }

  private:
    // Null for a window built without a system; its destructor then has no list to leave.
    FakeWindowSystem* system_;
};

// Keeps what it was last asked to show; a test presses its buttons as a user would.
class FakeCarePanelWindow : public CarePanelWindow {
  public:
    // Empty until the first setContent, which tells "never filled" from "filled with blanks".
    std::optional<CarePanelContent> content;
    bool visible = false;
    int centred = 0;
    int presented = 0;
    int contentUpdates = 0;

    void setContent(CarePanelContent c) override {
        content = std::move(c);
        ++contentUpdates;
    }
    void centre() override { ++centred; }
    void present() override {
        visible = true;
        ++presented;
    }
    void orderOut() override { visible = false; }
    bool isVisible() const override { return visible; }
    Rect frame() const override { return frameRect; }
    Rect frameRect{{500, 300}, {380, 460}};
};

class FakeWindowSystem : public WindowSystem {
  public:
    // The windows that exist, oldest first; owned by whoever asked for them, and dropped from
    // here when they are destroyed.
    std::vector<FakeWindow*> windows;
    // Never lowered: after two windows are made and one destroyed, this is 2 while the list holds
    // 1. Care panels don't count.
    int created = 0;
    std::vector<FakeCarePanelWindow*> carePanels;
    bool compositorRunning = true;
    bool inputRegionsHonoured = true;

    std::unique_ptr<Window> createWindow(WindowLevel level, WindowContent& content) override {
        ++created;
        auto window = std::make_unique<FakeWindow>(level, content, this);
        windows.push_back(window.get());
        return window;
    }
    std::unique_ptr<CarePanelWindow> createCarePanel() override {
        auto panel = std::make_unique<FakeCarePanelWindow>();
        carePanels.push_back(panel.get());
        return panel;
    }
    bool composited() const override { return compositorRunning; }
    bool honoursInputRegions() const override { return inputRegionsHonoured; }
    // The first window made at that level.
    FakeWindow& first(WindowLevel level) const {
        for (FakeWindow* window : windows)
            if (window->level == level)
                return *window;
        // A reference can't be null, so a missing window has to be reported by throwing.
        throw std::out_of_range("no window at that level");
    }
};

inline FakeWindow::~FakeWindow() {
    if (system_)
        std::erase(system_->windows, this);
}

} // namespace mewlark::test
