#pragma once

#include "TestPlatform.h"
#include "props/PropsLayer.h"

namespace mewlark::test {

// A props layer over the fakes, its window covering the fake desktop's screens.
struct PropsRig {
    TestPlatform fakes;
    PropsLayer layer{fakes.platform};

    FakeWindow& window() { return fakes.windows.first(WindowLevel::overlay); }
    // What the window shows and hands its events to, as the front end reaches it.
    WindowContent& view() { return window().content; }
    void draw(Canvas& canvas) { view().draw(canvas, window().frame().size); }
    void frame(double dt = 1.0 / 60) { layer.update(dt, fakes.desktop.pointerAt); }
    // Lets every appear and settle animation finish and forgets what it repainted.
    void settle() {
        frame(1);
        window().dirtyRects.clear();
    }
};

} // namespace mewlark::test
