/*
 * Finds what to repaint by matching the props, slot by slot, with the id, kind, box and age kept
 * from the previous compare. Differences go through change, which picks one united rectangle or
 * two, and end in add, which drops empty ones. begin has to run before a frame's comparisons, or
 * the previous frame's rectangles stay in the list.
 */
#include "props/PropsRepaint.h"

#include "props/PropLooks.h"

namespace mewlark {

void PropsRepaint::add(Rect rect) {
    if (!rect.isEmpty())
        dirty.push_back(rect);
}

void PropsRepaint::change(Rect before, Rect after) {
    if (before == after || before.intersects(after)) {
        add(PropLooks::unite(before, after));
        return;
    }
    add(before);
    add(after);
}

void PropsRepaint::compare(const std::vector<Prop>& props, Point origin, double u) {
    for (std::size_t i = 0; i < props.size(); ++i) {
        const Prop& prop = props[i];
        const Rect box = PropLooks::bounds(prop, {prop.pos.x - origin.x, prop.pos.y - origin.y}, u);
        if (i == drawn_.size()) {
            add(box);
            drawn_.push_back({prop.id, prop.kind, box, prop.age});
            continue;
        }
        Drawn& drawn = drawn_[i];
        // Tests the age of the last compare, so the frame in which a prop settles is still
        // repainted and its final picture appears.
        const bool animating = drawn.age < PropLooks::settleTime(prop.kind.type);
        const bool restarted = prop.age < drawn.age;
        if (drawn.id != prop.id || !(drawn.kind == prop.kind) || drawn.box != box || animating ||
            restarted)
            change(drawn.box, box);
        drawn.id = prop.id;
        drawn.kind = prop.kind;
        drawn.box = box;
        drawn.age = prop.age;
    }
    for (std::size_t i = props.size(); i < drawn_.size(); ++i)
        add(drawn_[i].box);
    if (drawn_.size() > props.size())
        drawn_.resize(props.size());
}

void PropsRepaint::comparePlacing(std::optional<Rect> box) {
    if (box == placing_)
        return;
    // At least one of the two holds a rectangle here, since two empty optionals compare equal
    // above.
    if (placing_ && box)
        change(*placing_, *box);
    else
        add(placing_ ? *placing_ : *box);
    placing_ = box;
}

} // namespace mewlark
