#include "app/PetWindow.h"

#include "platform/DebugLog.h"

#include <cmath>

namespace mewlark {

PetWindow::PetWindow(WindowSystem& windows, Settings& settings, const Cat& cat, PropsLayer& props)
    : settings_(settings), cat_(cat), props_(props) {
    view_.show(cat_.pack(), settings_, cat_.look());
    window_ = windows.createWindow(WindowLevel::pet, view_);
    window_->setIgnoresMouse(true);
    resize();
}

void PetWindow::resize() {
    place(true);
}

void PetWindow::follow() {
    place(false);
}

Rect PetWindow::petRect() const {
    const Image* image = cat_.pack()->sprites[cat_.look().pose];
    if (!image)
        return {};
    const double s = settings_.size();
    const double w = image->width() * s * 0.8;
    const double h = image->height() * s * 0.9;
    return {{cat_.pos().x - w / 2, cat_.pos().y + cat_.look().lift}, {w, h}};
}

Point PetWindow::feetInView() const {
    const WindowReach reach = size_.reach();
    return {double(reach.halfWidth), reach.below - rise_};
}

void PetWindow::place(bool afresh) {
    // A travelling pet's window moves anyway: it rises with the body as well, so that a leap
    // needs no room in it. A pet on the spot hops inside its window, which a repaint of the body
    // costs less than a move of the whole window.
    const Point feet{std::round(cat_.pos().x), std::round(cat_.pos().y)};
    const double lift = cat_.look().lift;
    if (afresh || feet != feet_ || lift == 0)
        rise_ = std::round(lift);
    feet_ = feet;
    view_.feet = feetInView();
    const bool pictureChanged = view_.pictureChanged();
    // What is drawn, around the feet raised with the window.
    const WindowReach before = size_.reach();
    const Rect drawn = view_.reach();
    const Rect aroundFeet{drawn.origin + Vector{-double(before.halfWidth), -double(before.below)},
                          drawn.size};
    bool resized = afresh;
    if (afresh)
        size_.reset(aroundFeet, cat_.clock());
    else
        resized = size_.fit(aroundFeet, cat_.clock());
    if (resized)
        view_.feet = feetInView();

    const WindowReach reach = size_.reach();
    // Rounded once, at the end, along both axes alike: the feet rounded first and the pad taken
    // off after would round a half the other way below the screen's edge.
    const Rect frame{{std::round(cat_.pos().x - reach.halfWidth),
                      std::round(cat_.pos().y + rise_ - reach.below)},
                     reach.size()};
    window_->setFrame(frame);
    // A quick press on the pet lands there even between two readings of the pointer.
    const Rect hit = petRect();
    window_->setMouseRegion({{{hit.minX() - frame.minX(), hit.minY() - frame.minY()}, hit.size}});
    if (resized)
        window_->setNeedsDisplay();
    else if (pictureChanged)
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
        follow(); // not a frame at the place it was hidden
        window_->orderFront();
    }
}

} // namespace mewlark
