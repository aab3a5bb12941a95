#include "props/PropsLayer.h"

#include "props/PropLooks.h"
#include "props/PropsFrame.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

PropsLayer::PropsLayer(Platform& platform)
    : desktop_(platform.desktop), windows_(platform.windows), random_(platform.random),
      ids_(std::random_device{}()) {
    view.owner = this;
    window = platform.windows.createWindow(WindowLevel::overlay, view);
    window->setIgnoresMouse(true);
    fitScreens();
    desktop_.observeScreens([this](Vector moved) {
        // Props stay where they lie on the desktop, whatever the coordinates now call that place.
        for (Prop& p : props)
            p.pos = p.pos + moved;
        fitScreens();
    });
}

PropsLayer::~PropsLayer() {
    view.owner = nullptr;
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
    setWindowFrame(coversScreens() || shown.isEmpty() ? screens_ : PropsFrame::fit({}, shown));
}

bool PropsLayer::coversScreens() const {
    return windows_.honoursInputRegions() || placing();
}

Rect PropsLayer::shownOnDesktop() const {
    const double u = PropLooks::unit(scale);
    Rect shown;
    for (const Prop& p : props)
        shown = PropLooks::unite(shown, PropLooks::unite(PropLooks::bounds(p, p.pos, u), rect(p)));
    const Vector toDesktop = window->frame().origin - Point{};
    for (const Sparkle& sparkle : view.sparkles) {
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
        wanted = PropsFrame::fit(window->frame(), shown);
    }
    if (wanted != window->frame() && !wanted.isEmpty())
        setWindowFrame(wanted);
}

void PropsLayer::setWindowFrame(Rect frame) {
    // Sparkles stay where they are on the desktop.
    const Vector shift = window->frame().origin - frame.origin;
    for (Sparkle& sparkle : view.sparkles)
        sparkle.pos += shift;
    window->setFrame(frame);
    window->setNeedsDisplay();
    repaint_.forget();
}

PropID PropsLayer::add(PropKind kind, Point pos) {
    const std::uint64_t high = ids_();
    const PropID id = PropID::fromBits(high, ids_());
    props.push_back({id, std::move(kind), pos, 0});
    return id;
}

Prop* PropsLayer::find(PropID id) {
    auto it = std::find_if(props.begin(), props.end(), [&](const Prop& p) { return p.id == id; });
    return it == props.end() ? nullptr : &*it;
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
    std::erase_if(props, [&](const Prop& p) { return p.id == id; });
}

std::optional<Prop> PropsLayer::prop(PropID id) const {
    for (const Prop& p : props)
        if (p.id == id)
            return p;
    return std::nullopt;
}

std::optional<Prop> PropsLayer::bowl() const {
    for (const Prop& p : props)
        if (p.kind.type == PropType::bowl)
            return p;
    return std::nullopt;
}

int PropsLayer::messCount() const {
    return int(std::count_if(props.begin(), props.end(),
                             [](const Prop& p) { return p.kind.cleanable(); }));
}

Rect PropsLayer::rect(const Prop& prop) const {
    const double s = std::max(scale, 0.7) * 46;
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
    placingEmoji = std::move(emoji);
    fitWindow();
    window->setMayBecomeKey(true);
    window->setIgnoresMouse(false);
    desktop_.activateApp();
    window->makeKey();
    window->orderFront();
    desktop_.setCursor(Cursor::pointingHand);
}

void PropsLayer::endPlacing() {
    placingEmoji.reset();
    window->setMayBecomeKey(false);
    window->setIgnoresMouse(true);
    desktop_.setCursor(Cursor::arrow);
}

void PropsLayer::cancelPlacing() {
    endPlacing();
    if (onCancelPlace)
        onCancelPlace();
}

void PropsLayer::clicked(Point at) {
    const Point origin = window->frame().origin;
    const Point global{at.x + origin.x, at.y + origin.y};
    if (placing()) {
        endPlacing();
        if (onPlace)
            onPlace(global);
        return;
    }
    auto topmost = std::find_if(props.rbegin(), props.rend(), [&](const Prop& p) {
        return p.kind.cleanable() && rect(p).contains(global);
    });
    if (topmost == props.rend())
        return;
    const Prop cleaned = *topmost;
    remove(cleaned.id);
    view.sparkles.push_back({at, 0});
    if (onClean)
        onClean(cleaned);
}

void PropsLayer::setSnow(bool on) {
    if (on && !snow_ && !windows_.honoursInputRegions())
        desktop_.systemLog(std::string(snowLeftOutNotice));
    snow_ = on;
    if (on && flakes.empty())
        makeSnow();
    fitWindow();
}

void PropsLayer::makeSnow() {
    const Size size = screens_.size;
    flakes.reserve(flakeCount);
    for (int i = 0; i < flakeCount; ++i) {
        Flake flake;
        flake.pos.x = random_.uniform(0, size.width);
        flake.pos.y = random_.uniform(0, size.height);
        flake.speed = random_.uniform(18, 42);
        flake.size = random_.uniform(2, 5);
        flake.phase = random_.uniform(0, 6.3);
        flakes.push_back(flake);
    }
}

void PropsLayer::fall(double dt) {
    const Size size = screens_.size;
    const bool shown = snowShown_ && flakesShown_.size() == flakes.size();
    flakesShown_.resize(flakes.size());
    for (std::size_t i = 0; i < flakes.size(); ++i) {
        Flake& flake = flakes[i];
        flake.phase += dt;
        flake.pos.y -= flake.speed * dt;
        flake.pos.x += std::sin(0.9 * flake.phase) * 12 * dt;
        if (flake.pos.y < -6)
            flake.pos = {random_.uniform(0, size.width), size.height + 6};
        const Rect now = PropLooks::bounds(flake);
        Rect& before = flakesShown_[i];
        if (!shown) {
            repaint_.add(now);
            before = now;
        } else if (std::abs(now.minX() - before.minX()) >= 1 ||
                   std::abs(now.minY() - before.minY()) >= 1) {
            repaint_.change(before, now);
            before = now;
        }
    }
}

void PropsLayer::ageSparkles(double dt) {
    for (Sparkle& sparkle : view.sparkles) {
        const Rect before = PropLooks::bounds(sparkle);
        sparkle.age += dt;
        if (sparkle.age >= Sparkle::life)
            repaint_.add(before);
        else
            repaint_.change(before, PropLooks::bounds(sparkle));
    }
    std::erase_if(view.sparkles, [](const Sparkle& s) { return s.age >= Sparkle::life; });
}

bool PropsLayer::showsAnything() const {
    return !props.empty() || snowFalling() || !view.sparkles.empty() || placing();
}

void PropsLayer::setHidden(bool hidden) {
    hidden_ = hidden;
    showOrHideWindow();
}

void PropsLayer::showOrHideWindow() {
    const bool show = !hidden_ && showsAnything();
    if (show == window->isVisible())
        return;
    if (show) {
        fitWindow(); // what changed while the window was hidden
        window->orderFront();
    } else
        window->orderOut();
}

const std::vector<Rect>& PropsLayer::messesInWindow() {
    const Vector toWindow = Point{} - window->frame().origin;
    messesInWindow_.clear(); // keeps its room: no allocation from frame to frame
    for (const Prop& p : props)
        if (p.kind.cleanable()) {
            const Rect hit = rect(p);
            messesInWindow_.push_back({hit.origin + toWindow, hit.size});
        }
    return messesInWindow_;
}

bool PropsLayer::pointerOverMess(Point pointer) const {
    return std::any_of(props.begin(), props.end(), [&](const Prop& p) {
        return p.kind.cleanable() && rect(p).contains(pointer);
    });
}

void PropsLayer::update(double dt, Point pointer) {
    repaint_.begin();
    for (Prop& p : props)
        p.age += dt;
    // Before anything is repainted in the window's coordinates.
    fitWindow();
    const bool falling = snowFalling();
    if (falling)
        fall(dt);
    else if (snowShown_)
        for (const Rect& shown : flakesShown_)
            repaint_.add(shown);
    const std::size_t flakesChanged = falling ? repaint_.dirty.size() : 0;
    snowShown_ = falling;
    ageSparkles(dt);
    // Before the repaints below, which a hidden window drops.
    showOrHideWindow();
    if (!placing()) {
        // Under Wayland the pointer comes to an XWayland window only where it takes presses: the
        // messes keep them, so that XWayland tells where the pointer is over a mess.
        window->setMouseRegion(messesInWindow());
        window->setIgnoresMouse(!pointerOverMess(pointer));
    }

    const Point origin = window->frame().origin;
    view.mouse = {pointer.x - origin.x, pointer.y - origin.y};
    const double u = PropLooks::unit(scale);
    repaint_.compare(props, origin, u);
    repaint_.comparePlacing(
        placing() ? std::optional(PropLooks::placingBounds(view.mouse, u, view.hintWidth()))
                  : std::nullopt);
    othersChanged_ = repaint_.dirty.size() > flakesChanged;
    for (const Rect& dirty : repaint_.dirty)
        window->setNeedsDisplay(dirty);
}

} // namespace mewlark
