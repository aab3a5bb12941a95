#include "app/PetWindow.h"

#include "platform/DebugLog.h"

#include <cmath>

namespace mewlark {

PetWindow::PetWindow(WindowSystem& windows, Settings& settings, Cat& cat, PropsLayer& props)
    : settings_(settings), cat_(cat), props_(props) {
    view_.cat = &cat_;
    view_.basePad = basePad;
    window_ = windows.createWindow(WindowLevel::pet, view_);
    window_->setIgnoresMouse(true);
    resize();
}

void PetWindow::resize() {
    const double s = settings_.size();
    const Size maxSize = cat_.pack()->sprites.maxSize();
    Rect frame = window_->frame();
    frame.size = {(maxSize.width + 40) * s + 160, (maxSize.height + 140) * s + 120};
    window_->setFrame(frame);
}

Rect PetWindow::petRect() const {
    const Image* image = cat_.pack()->sprites[cat_.pose];
    if (!image)
        return {};
    const double s = settings_.size();
    const double w = image->width() * s * 0.8;
    const double h = image->height() * s * 0.9;
    return {{cat_.pos.x - w / 2, cat_.pos.y + cat_.lift}, {w, h}};
}

void PetWindow::follow() {
    Rect frame = window_->frame();
    frame.origin = {std::round(cat_.pos.x - frame.size.width * 0.5),
                    std::round(cat_.pos.y - basePad)};
    window_->setFrame(frame);
    // A quick press on the pet lands there even between two readings of the pointer.
    const Rect hit = petRect();
    window_->setMouseRegion({{hit.minX() - frame.minX(), hit.minY() - frame.minY()}, hit.size});
    if (view_.pictureChanged(frame.size))
        for (const Rect& changed : view_.changedRegions())
            window_->setNeedsDisplay(changed);
}

void PetWindow::takeMouseOnlyOverPet(bool over) {
    window_->setIgnoresMouse(!over);
    if (over == pointerOnPet_)
        return;
    pointerOnPet_ = over;
    // The end-to-end tests press on the pet once it takes the mouse, not after a guessed delay.
    dlog(over ? "pointer on the pet" : "pointer off the pet");
}

void PetWindow::setHidden(bool hidden) {
    hidden_ = hidden;
    if (hidden) {
        window_->orderOut();
        props_.setHidden(true);
    } else {
        props_.setHidden(false);
        window_->orderFront();
    }
}

} // namespace mewlark
