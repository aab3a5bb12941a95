/*
 * Records drawing as a list of operations instead of making pixels. Transform and opacity calls
 * change a current state, save and restore push and pop that state, and each drawing call copies
 * it into the operation it appends. Tests can then ask where something landed without knowing how
 * the transform was built up.
 */
#include "RecordingCanvas.h"

#include <cmath>

namespace mewlark::test {

void RecordingCanvas::save() {
    calls.push_back("save");
    stack_.push_back(state_);
}

void RecordingCanvas::restore() {
    calls.push_back("restore");
    // A restore without a matching save is still logged but leaves the state as it is.
    if (!stack_.empty()) {
        state_ = stack_.back();
        stack_.pop_back();
    }
}

void RecordingCanvas::translate(double dx, double dy) {
    calls.push_back("translate");
    Affine& t = state_.transform;
    // The offset passes through the current axes, so after scale(2, 2) a translate(3, 0) moves the
    // origin by 6.
    t.tx += t.a * dx + t.c * dy;
    t.ty += t.b * dx + t.d * dy;
}

void RecordingCanvas::rotate(double radians) {
    calls.push_back("rotate");
    Affine& t = state_.transform;
    const double cs = std::cos(radians), sn = std::sin(radians);
    // Works on a copy because the new c and d still need the old a and b. The offsets stay put:
    // the turn is about the current origin.
    Affine r = t;
    r.a = t.a * cs + t.c * sn;
    r.b = t.b * cs + t.d * sn;
    r.c = -t.a * sn + t.c * cs;
    r.d = -t.b * sn + t.d * cs;
    t = r;
}

void RecordingCanvas::scale(double sx, double sy) {
    calls.push_back("scale");
    Affine& t = state_.transform;
    t.a *= sx;
    t.b *= sx;
    t.c *= sy;
    t.d *= sy;
}

void RecordingCanvas::setOpacity(double opacity) {
    calls.push_back("opacity");
    // Opacity multiplies: 0.5 set twice gives 0.25, and only restore brings it back up.
    state_.opacity *= opacity;
}

void RecordingCanvas::drawImage(const Image& image, Rect destination) {
    // Only the image's address is kept, so the image must still exist when a test looks through
    // the pointer.
    Op op{Kind::image, destination, state_.transform, state_.opacity, {}, &image, {}, {}, {}, {}};
    ops.push_back(op);
}

// Shared by the filled and stroked shapes; corner radii and line widths are not passed on, so
// tests cannot see them.
void RecordingCanvas::shape(Kind kind, Rect rect, Color color) {
    ops.push_back({kind, rect, state_.transform, state_.opacity, color, nullptr, {}, {}, {}, {}});
}

void RecordingCanvas::strokeLine(Point from, Point to, double, Color color) {
    ops.push_back(
        {Kind::line, {}, state_.transform, state_.opacity, color, nullptr, {}, {}, from, to});
}

void RecordingCanvas::drawText(std::string_view text, Point origin, const Font& font, Color color) {
    ops.push_back({Kind::text,
                   {origin, measureText(text, font)},
                   state_.transform,
                   state_.opacity,
                   color,
                   nullptr,
                   std::string(text),
                   font,
                   {},
                   {}});
}

void RecordingCanvas::drawHaloText(std::string_view text, Point origin, const Font& font,
                                   Color color, Color halo) {
    drawText(text, origin, font, color);
    // drawText has just appended the operation, so the last one is this text.
    ops.back().halo = halo;
}

// The pointers lead into ops, so they hold only until something more is drawn or ops is changed.
std::vector<const RecordingCanvas::Op*> RecordingCanvas::of(Kind kind) const {
    std::vector<const Op*> found;
    for (const auto& op : ops)
        if (op.kind == kind)
            found.push_back(&op);
    return found;
}

} // namespace mewlark::test
