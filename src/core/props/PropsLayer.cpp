/*
 * Keeps the props, snowflakes and sparkles and runs the single window that shows them. Props are
 * stored in global coordinates, flakes and sparkles in the window's view coordinates, so a new
 * frame must go through setWindowFrame(), which shifts the sparkles to match. update() carries one
 * frame: it ages the props, fits the window, moves flakes and sparkles, shows or hides the window,
 * decides whether it takes clicks and passes on the areas to repaint. Clicks come back through
 * clicked(), which either ends placing or removes a mess.
 */
#include "props/PropsLayer.h"

#include "props/PropLooks.h"
#include "props/PropsFrame.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

PropsLayer::PropsLayer(Platform& platform)
    : desktop_(platform.desktop), windows_(platform.windows), random_(platform.random),
      ids_(std::random_device{}()) {
    window_ = platform.windows.createWindow(WindowLevel::overlay, view_);
    window_->setIgnoresMouse(true);
    fitScreens();
    // The props are moved first, because fitScreens() may fit the window around their positions.
    desktop_.observeScreens([this](Vector moved) {
        // Props stay where they lie on the desktop, whatever the coordinates now call that place.
        for (Prop& p : props_)
            p.pos = p.pos + moved;
        fitScreens();
    });
}

// This body runs before the members are destroyed; window_ is declared after view_ and so goes
// before it.
PropsLayer::~PropsLayer() {
    view_.detach();
}

void PropsLayer::fitScreens() {
    const std::vector<Screen> screens = desktop_.screens();
    if (screens.empty())
        return;
    screens_ = screens.front().frame;
    for (const Screen& screen : screens)
        screens_ = PropLooks::unite(screens_, screen.frame);
    // Fitted anew even where the frame stays: the same frame may now lie elsewhere.
    const Rect shown = shownOnDesktop();
    // An empty current frame never counts as holding what is shown, so fit() makes a new one here.
    setWindowFrame(coversScreens() || shown.isEmpty() ? screens_ : PropsFrame::fit({}, shown));
}

bool PropsLayer::coversScreens() const {
    return windows_.honoursInputRegions() || placing();
}

Rect PropsLayer::shownOnDesktop() const {
    const double u = PropLooks::unit(scale_);
    Rect shown;
    // The hit rectangle is joined to the drawn box because either may reach beyond the other, and
    // a mess must be clickable over all of its rectangle.
    for (const Prop& p : props_)
        shown = PropLooks::unite(shown, PropLooks::unite(PropLooks::bounds(p, p.pos, u), rect(p)));
    // Sparkles need the window's origin added to become global. Taking their whole life at once
    // saves refitting the window as they rise.
    const Vector toDesktop = window_->frame().origin - Point{};
    for (const Sparkle& sparkle : sparkles_) {
        const Rect life = PropLooks::lifeBounds(sparkle);
        shown = PropLooks::unite(shown, {life.origin + toDesktop, life.size});
    }
    return shown;
}

void PropsLayer::fitWindow() {
    Rect wanted = screens_;
    if (!coversScreens()) {
        const Rect shown = shownOnDesktop();
        if (shown.isEmpty()) // hidden: the frame waits for what comes next
            return;
        wanted = PropsFrame::fit(window_->frame(), shown);
    }
    // An unchanged frame is left alone, since setting it would repaint the whole window.
    if (wanted != window_->frame() && !wanted.isEmpty())
        setWindowFrame(wanted);
}

// The shift is taken before the frame changes. If the origin goes from x = 100 to 60, a sparkle at
// 10 in the view moves to 50 and stays at 110 on the desktop.
void PropsLayer::setWindowFrame(Rect frame) {
    // Sparkles stay where they are on the desktop.
    const Vector shift = window_->frame().origin - frame.origin;
    for (Sparkle& sparkle : sparkles_)
        sparkle.pos += shift;
    window_->setFrame(frame);
    window_->setNeedsDisplay();
    repaint_.forget();
}

PropID PropsLayer::add(PropKind kind, Point pos) {
    // Drawn in its own statement, as two calls within one argument list could run in either order.
    const std::uint64_t high = ids_();
    const PropID id = PropID::fromBits(high, ids_());
    props_.push_back({id, std::move(kind), pos, 0});
    return id;
}

// The pointer goes into the vector and holds only until a prop is added or removed.
Prop* PropsLayer::find(PropID id) {
    auto it = std::find_if(props_.begin(), props_.end(), [&](const Prop& p) { return p.id == id; });
    return it == props_.end() ? nullptr : &*it;
}

void PropsLayer::move(PropID id, Point pos) {
    if (Prop* p = find(id))
        p->pos = pos;
}

void PropsLayer::change(PropID id, PropKind kind) {
    if (Prop* p = find(id)) {
        p->kind = std::move(kind);
        p->age = 0;
    }
}

void PropsLayer::remove(PropID id) {
    std::erase_if(props_, [&](const Prop& p) { return p.id == id; });
}

// Equality includes the payload: removing a glass tipped to the right leaves those tipped to the
// left.
void PropsLayer::removeAll(const PropKind& kind) {
    std::erase_if(props_, [&](const Prop& p) { return p.kind == kind; });
}

std::optional<Prop> PropsLayer::prop(PropID id) const {
    for (const Prop& p : props_)
        if (p.id == id)
            return p;
    return std::nullopt;
}

std::optional<Prop> PropsLayer::bowl() const {
    for (const Prop& p : props_)
        if (p.kind.type == PropType::bowl)
            return p;
    return std::nullopt;
}

int PropsLayer::messCount() const {
    return int(std::count_if(props_.begin(), props_.end(),
                             [](const Prop& p) { return p.kind.cleanable(); }));
}

Rect PropsLayer::rect(const Prop& prop) const {
    // The same lower limit of 0.7 as the drawing unit, but with 46 for 40: at scale 0.6 the side
    // is 32.2 where the unit is 28.
    const double s = std::max(scale_, 0.7) * 46;
    const double x = prop.pos.x, y = prop.pos.y;
    switch (prop.kind.type) {
    case PropType::paperBits:
    case PropType::puddle:
    case PropType::soil:
        return {{x - 1.3 * s, y - 0.4 * s}, {2.6 * s, 0.9 * s}};
    case PropType::penDropped: // where the pen rolled to: fixed distances, as drawn
        return {{x + 45 * prop.kind.direction() - s / 2, y - 8}, {s, 0.7 * s}};
    case PropType::bauble:
        return {{x + 70 * prop.kind.direction() - s / 2, y - 6}, {s, 0.7 * s}};
    default:
        return {{x - s / 2, y - 4}, {s, s}};
    }
}

void PropsLayer::startPlacing(std::string emoji) {
    // Set before fitWindow(), which spreads the window over all screens only when placing() is
    // already true.
    placingEmoji_ = std::move(emoji);
    fitWindow();
    window_->setMayBecomeKey(true);
    window_->setIgnoresMouse(false);
    desktop_.activateApp();
    window_->makeKey();
    window_->orderFront();
    desktop_.setCursor(Cursor::pointingHand);
}

// The frame is not refitted here; the next update() does that.
void PropsLayer::endPlacing() {
    placingEmoji_.reset();
    window_->setMayBecomeKey(false);
    window_->setIgnoresMouse(true);
    desktop_.setCursor(Cursor::arrow);
}

void PropsLayer::cancelPlacing() {
    endPlacing();
    if (callbacks_.placingCancelled)
        callbacks_.placingCancelled();
}

void PropsLayer::clicked(Point at) {
    const Point origin = window_->frame().origin;
    const Point global{at.x + origin.x, at.y + origin.y};
    if (placing()) {
        // Placing ends before the callback runs, so the owner finds placing() false and may start
        // it again.
        endPlacing();
        if (callbacks_.placed)
            callbacks_.placed(global);
        return;
    }
    // Searched from the back, as later props lie on top. Props that are no mess are passed over,
    // so a glass in front of a puddle does not block the click.
    auto topmost = std::find_if(props_.rbegin(), props_.rend(), [&](const Prop& p) {
        return p.kind.cleanable() && rect(p).contains(global);
    });
    if (topmost == props_.rend())
        return;
    // A copy, because remove() destroys the element and the callback still needs it.
    const Prop cleaned = *topmost;
    remove(cleaned.id);
    sparkles_.push_back({at, 0});
    if (callbacks_.cleaned)
        callbacks_.cleaned(cleaned);
}

void PropsLayer::setSnow(bool on) {
    // Logged only when snow goes from off to on, not when it is set again.
    if (on && !snow_ && !windows_.honoursInputRegions())
        desktop_.systemLog(std::string(snowLeftOutNotice));
    snow_ = on;
    if (on && flakes_.empty())
        makeSnow();
    fitWindow();
}

// The flakes must be in place before setSnow(), which makes random ones when it finds none; an
// empty list therefore gives random snow.
void PropsLayer::snowWith(std::vector<Flake> flakes) {
    flakes_ = std::move(flakes);
    setSnow(true);
}

void PropsLayer::makeSnow() {
    const Size size = screens_.size;
    flakes_.reserve(flakeCount);
    for (int i = 0; i < flakeCount; ++i) {
        Flake flake;
        flake.pos.x = random_.uniform(0, size.width);
        flake.pos.y = random_.uniform(0, size.height);
        flake.speed = random_.uniform(18, 42);
        flake.size = random_.uniform(2, 5);
        flake.phase = random_.uniform(0, 6.3);
        flakes_.push_back(flake);
    }
}

void PropsLayer::fall(double dt) {
    const Size size = screens_.size;
    // Worked out before the resize below. The remembered boxes count only if snow was shown in the
    // last frame with as many flakes; otherwise each flake is repainted afresh.
    const bool shown = snowShown_ && flakesShown_.size() == flakes_.size();
    flakesShown_.resize(flakes_.size());
    for (std::size_t i = 0; i < flakes_.size(); ++i) {
        Flake& flake = flakes_[i];
        flake.phase += dt;
        flake.pos.y -= flake.speed * dt;
        // The sine gives a sideways speed of at most 12 points per second. One sway takes 2π /
        // 0.9, about 7 seconds, and spans about 27 points, so a flake does not drift away.
        flake.pos.x += std::sin(0.9 * flake.phase) * 12 * dt;
        // A flake re-enters above the top at a random x. Six points exceed the largest random
        // flake's radius of 2.5 plus the margin of 2, so it neither vanishes nor appears in view.
        if (flake.pos.y < -6)
            flake.pos = {random_.uniform(0, size.width), size.height + 6};
        const Rect now = PropLooks::bounds(flake);
        Rect& before = flakesShown_[i];
        if (!shown) {
            repaint_.add(now);
            // Compared with the last repainted box, not the last frame, so small steps add up: at
            // 18 points per second and 60 frames, 0.3 a frame, the fourth frame repaints.
            before = now;
        } else if (std::abs(now.minX() - before.minX()) >= 1 ||
                   std::abs(now.minY() - before.minY()) >= 1) {
            repaint_.change(before, now);
            before = now;
        }
    }
}

void PropsLayer::ageSparkles(double dt) {
    for (Sparkle& sparkle : sparkles_) {
        const Rect before = PropLooks::bounds(sparkle);
        sparkle.age += dt;
        // A finished sparkle has only its old box repainted, to clear it; it is erased after the
        // loop.
        if (sparkle.age >= Sparkle::life)
            repaint_.add(before);
        else
            repaint_.change(before, PropLooks::bounds(sparkle));
    }
    std::erase_if(sparkles_, [](const Sparkle& s) { return s.age >= Sparkle::life; });
}

bool PropsLayer::showsAnything() const {
    return !props_.empty() || snowFalling() || !sparkles_.empty() || placing();
}

void PropsLayer::setHidden(bool hidden) {
    hidden_ = hidden;
    showOrHideWindow();
}

void PropsLayer::showOrHideWindow() {
    const bool show = !hidden_ && showsAnything();
    if (show == window_->isVisible())
        return;
    if (show) {
        fitWindow(); // what changed while the window was hidden
        window_->orderFront();
    } else
        window_->orderOut();
}

// The returned list is overwritten by the next call.
const std::vector<Rect>& PropsLayer::messesInWindow() {
    const Vector toWindow = Point{} - window_->frame().origin;
    messesInWindow_.clear(); // keeps its room: no allocation from frame to frame
    for (const Prop& p : props_)
        if (p.kind.cleanable()) {
            const Rect hit = rect(p);
            messesInWindow_.push_back({hit.origin + toWindow, hit.size});
        }
    return messesInWindow_;
}

bool PropsLayer::pointerOverMess(Point pointer) const {
    return std::any_of(props_.begin(), props_.end(), [&](const Prop& p) {
        return p.kind.cleanable() && rect(p).contains(pointer);
    });
}

void PropsLayer::update(double dt, Point pointer) {
    repaint_.begin();
    for (Prop& p : props_)
        p.age += dt;
    // Before anything is repainted in the window's coordinates.
    fitWindow();
    const bool falling = snowFalling();
    if (falling)
        fall(dt);
    else if (snowShown_)
        for (const Rect& shown : flakesShown_)
            repaint_.add(shown);
    // Counted between the flakes and all else, so that growth beyond it later in the frame means
    // something other than snow changed. Clearing stopped snow counts as such a change.
    const std::size_t flakesChanged = falling ? repaint_.dirty.size() : 0;
    snowShown_ = falling;
    ageSparkles(dt);
    // Before the repaints below, which a hidden window drops.
    showOrHideWindow();
    // While placing, the window keeps taking every click, as startPlacing() set it.
    if (!placing()) {
        // Under Wayland the pointer comes to an XWayland window only where it takes presses: the
        // messes keep them, so that XWayland tells where the pointer is over a mess.
        window_->setMouseRegion(messesInWindow());
        window_->setIgnoresMouse(!pointerOverMess(pointer));
    }

    const Point origin = window_->frame().origin;
    pointerInView_ = {pointer.x - origin.x, pointer.y - origin.y};
    const double u = PropLooks::unit(scale_);
    repaint_.compare(props_, origin, u);
    repaint_.comparePlacing(
        placing() ? std::optional(PropLooks::placingBounds(pointerInView_, u, view_.hintWidth()))
                  : std::nullopt);
    othersChanged_ = repaint_.dirty.size() > flakesChanged;
    for (const Rect& dirty : repaint_.dirty)
        window_->setNeedsDisplay(dirty);
}

// Stored in global coordinates and converted on each call, so it stays right when the window's
// frame moves.
std::optional<Rect> PropsLayer::snowKeptOff() const {
    if (!snowKeptOff_)
        return std::nullopt;
    return Rect{Point{} + (snowKeptOff_->origin - window_->frame().origin), snowKeptOff_->size};
}

} // namespace mewlark
