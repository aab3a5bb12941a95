#pragma once

#include "laser/LaserView.h"
#include "platform/Desktop.h"
#include "platform/Windows.h"

#include <functional>
#include <memory>
#include <optional>

namespace mewlark {

// The 45-second laser chase: a red dot under the pointer on a click-through overlay over the
// screen that holds the pointer. Keeping the pointer near the pet's paw scores a point a second,
// a catch scores 5.
class LaserGame {
  public:
    LaserGame(Desktop& desktop, WindowSystem& windows);
    ~LaserGame();

    static constexpr double length = 45;
    static constexpr int catchPoints = 5;
    static constexpr double flashFadePerSecond = 3;

    bool active = false;
    double timeLeft = 0;
    int score = 0;
    // Called once when a game ends, with the score, or 0 when it was stopped early.
    std::function<void(int)> onFinish;

    // Opens a fresh overlay and begins a game; nothing while one runs.
    void start();
    // near: the pointer is close to the pet's paw this frame. pointer: where the frame found the
    // pointer; the desktop is asked when it is not given (each asking is an X round trip).
    void update(double dt, bool near, std::optional<Point> pointer = std::nullopt);
    void caught();
    // finished: the time ran out; otherwise the game was broken off and scores 0.
    void stop(bool finished);

    const Window* overlay() const { return window_.get(); }
    const LaserView& view() const { return view_; }

  private:
    Screen screenUnderPointer() const;
    // The dot under the pointer, the time left and the score, into the view.
    void present(Point pointer);

    Desktop& desktop_;
    WindowSystem& windows_;
    double closeTime_ = 0; // near time not yet turned into a point; kept across moments apart
    std::unique_ptr<Window> window_;
    LaserView view_;
};

} // namespace mewlark
