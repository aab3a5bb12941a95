/*
 * Cuts a window to the opaque pixels of its picture through the X Shape extension. After a
 * repaint, only the repainted part of the remembered region is worked out again, and the server is
 * told only if the region came out different. Opaque pixels are gathered row by row as runs, and
 * rows alike are merged into bands to keep the rectangles few.
 */
#include "WindowShape.h"

#include "X11Hints.h"

#include <QWidget>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace mewlark::qt {

namespace {

// The runs of opaque pixels of one row inside [left, right).
void rowRuns(const QRgb* row, int left, int right, int y, std::vector<QRect>& runs) {
    // Alphas 0, 200, 255, 90, 128 from x = 0 give two runs: x 1 with width 2, and x 4 with width
    // 1. Transparent pixels at the end leave an empty run, which is dropped.
    int x = left;
    while (x < right) {
        while (x < right && qAlpha(row[x]) < 128)
            ++x;
        const int start = x;
        while (x < right && qAlpha(row[x]) >= 128)
            ++x;
        if (x > start)
            runs.emplace_back(start, y, x - start, 1);
    }
}

bool sameColumns(const std::vector<QRect>& runs, std::size_t a, std::size_t b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (runs[a + i].left() != runs[b + i].left() || runs[a + i].width() != runs[b + i].width())
            return false;
    return true;
}

} // namespace

QRegion inDevicePixels(const QRegion& region, qreal ratio) {
    if (ratio == 1)
        return region;
    QRegion result;
    // Rounded outwards so that no touched pixel is lost: at 1.5, x 1 with width 1 spans 1.5 to 3
    // and becomes x 1 with width 2.
    for (const QRect& rect : region)
        result +=
            QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio)
                .toAlignedRect();
    return result;
}

QRegion opaquePixels(const QImage& picture, QRect area) {
    // Clipped first, so the scan lines and columns read below exist in the picture.
    area &= picture.rect();
    if (area.isEmpty() || picture.format() != QImage::Format_ARGB32_Premultiplied)
        return {};
    // Bands: a row whose runs match the row above's only makes that band taller.
    std::vector<QRect> runs;
    std::size_t band = 0, bandSize = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const std::size_t start = runs.size();
        rowRuns(reinterpret_cast<const QRgb*>(picture.constScanLine(y)), area.left(),
                area.right() + 1, y, runs);
        const std::size_t count = runs.size() - start;
        // An empty row sets bandSize to 0, so the next row with runs starts a new band. The count
        // checks come first because runs[band] may not exist after such a row.
        if (count > 0 && count == bandSize && runs[band].bottom() == y - 1 &&
            sameColumns(runs, band, start, count)) {
            for (std::size_t i = 0; i < count; ++i)
                runs[band + i].setBottom(y);
            runs.resize(start);
        } else {
            band = start;
            bandSize = count;
        }
    }
    QRegion region;
    // setRects relies on rectangles that are sorted by row, then column, do not overlap, and share
    // top and height within a band; the loop above builds them so.
    region.setRects(runs.data(), int(runs.size()));
    return region;
}

void WindowShape::setEnabled(QWidget& window, bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    shape_ = QRegion();
    if (enabled) {
        apply(window);
        window.update();
        return;
    }
    xcb_connection_t* c = X11Hints::connection();
    if (!c)
        return;
    // Setting no mask restores the default bounding shape, the whole window.
    xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, xcb_window_t(window.winId()), 0, 0,
                   XCB_NONE);
    xcb_flush(c);
}

void WindowShape::follow(QWidget& window, const QImage& picture, const QRegion& repainted) {
    if (!enabled_)
        return;
    // Repainted parts are taken out before their opaque pixels are added back, so pixels that
    // turned transparent leave the shape.
    QRegion shape = shape_.subtracted(repainted);
    for (const QRect& rect : repainted)
        shape += opaquePixels(picture, rect);
    // Drops what was remembered beyond the edges of a picture that has since shrunk.
    shape &= picture.rect();
    if (shape == shape_)
        return;
    shape_ = shape;
    apply(window);
}

void WindowShape::apply(QWidget& window) const {
    xcb_connection_t* c = X11Hints::connection();
    if (!c)
        return;
    // A picture of noise would make a request too long for the server: its outline then.
    constexpr int mostRectangles = 100000;
    const QRegion shape = shape_.rectCount() > mostRectangles ? shape_.boundingRect() : shape_;
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(shape.rectCount());
    for (const QRect& r : shape)
        rectangles.push_back(
            {int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())});
    // An empty list is valid and hides the whole window, as happens right after shaping is
    // enabled.
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                         xcb_window_t(window.winId()), 0, 0, uint32_t(rectangles.size()),
                         rectangles.data());
    xcb_flush(c);
}

} // namespace mewlark::qt
