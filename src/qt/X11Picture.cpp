/*
 * Keeps a window's pixels in an image in this process and copies chosen parts to the server with
 * put-image requests. attach() has to succeed first, because sending does nothing without the
 * graphics context it creates. Then the caller paints into image() and passes the changed region
 * to send() or sendDrawn(), which clip it to the picture and hand its rectangles to sendPart(). A
 * new picture is marked fresh until the next sending.
 */
#include "X11Picture.h"

#include "X11Hints.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <xcb/xcb.h>

namespace mewlark::qt {

X11Picture::~X11Picture() {
    xcb_connection_t* c = X11Hints::connection();
    if (c && gc_) {
        xcb_free_gc(c, gc_);
        xcb_flush(c);
    }
}

bool X11Picture::attach(QWidget& window) {
    xcb_connection_t* c = X11Hints::connection();
    // The image's memory is sent as it lies, so this machine and the server must both store the
    // low byte first.
    if (!c || QSysInfo::ByteOrder != QSysInfo::LittleEndian ||
        xcb_get_setup(c)->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    window_ = xcb_window_t(window.winId());
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window_), nullptr);
    const bool argb = geometry && geometry->depth == 32;
    std::free(geometry);
    if (!argb)
        return false;
    // What the server exposes it clears to transparent by itself.
    const uint32_t transparent = 0;
    xcb_change_window_attributes(c, window_, XCB_CW_BACK_PIXEL, &transparent);
    gc_ = xcb_generate_id(c);
    const uint32_t noExposures = 0;
    xcb_create_gc(c, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    return true;
}

QImage& X11Picture::image(QSize size) {
    // A change of size starts over with an empty picture; the old pixels are not carried across.
    if (image_.size() != size) {
        // Zeroed memory is transparent, and the system hands it out untouched: a full-screen
        // picture costs nothing until drawn on.
        const std::size_t bytes = std::size_t(size.width()) * size.height() * 4;
        void* pixels = std::calloc(bytes, 1);
        if (!pixels)
            throw std::bad_alloc();
        // QImage uses this buffer without copying it and frees it through the given function once
        // no image shares it.
        image_ = QImage(static_cast<uchar*>(pixels), size.width(), size.height(),
                        QImage::Format_ARGB32_Premultiplied, &std::free, pixels);
        fresh_ = true;
    }
    return image_;
}

namespace {

// The right column is exclusive, while QRect::right() is the last column inside, hence the + 1 in
// the calls.
bool drawnRow(const QImage& image, int y, int left, int right) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    return std::any_of(row + left, row + right, [](QRgb pixel) { return qAlpha(pixel) != 0; });
}

// The rows of `area` with anything drawn on them, or an empty rectangle.
QRect drawnRows(const QImage& image, QRect area) {
    // With an area of rows 10 to 19 and drawing on rows 12 and 15, top stops at 12 and bottom at
    // 15, which gives a height of 4. If nothing is drawn, top runs past bottom and the result is
    // empty.
    int top = area.top(), bottom = area.bottom();
    while (top <= bottom && !drawnRow(image, top, area.left(), area.right() + 1))
        ++top;
    while (bottom > top && !drawnRow(image, bottom, area.left(), area.right() + 1))
        --bottom;
    return top > bottom ? QRect() : QRect(area.left(), top, area.width(), bottom - top + 1);
}

} // namespace

void X11Picture::send(const QRegion& region) {
    fresh_ = false;
    for (const QRect& part : region& image_.rect())
        sendPart(part);
}

void X11Picture::sendDrawn(const QRegion& region) {
    fresh_ = false;
    for (const QRect& part : region& image_.rect())
        if (const QRect drawn = drawnRows(image_, part); !drawn.isEmpty())
            sendPart(drawn);
}

void X11Picture::sendPart(QRect part) {
    xcb_connection_t* c = X11Hints::connection();
    if (!c || !gc_)
        return;
    // Small requests keep the copy buffer small; a whole screen is sent in a few dozen.
    const std::size_t largest =
        std::min<std::size_t>(256 * 1024, std::size_t(xcb_get_maximum_request_length(c)) * 4 - 64);
    const std::size_t rowBytes = std::size_t(part.width()) * 4;
    // At 1920 pixels wide a row takes 7680 bytes, so 256 KiB holds 34 rows and a height of 1080
    // goes out in 32 requests. The minimum of one row keeps the loop moving.
    const int rowsPerRequest = int(std::max<std::size_t>(1, largest / rowBytes));
    for (int top = part.top(); top <= part.bottom(); top += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, part.bottom() + 1 - top);
        rows_.resize(rowBytes * rows);
        // The part's rows are packed end to end, because in the image each is followed by the rest
        // of the full-width line.
        for (int y = 0; y < rows; ++y)
            std::memcpy(rows_.data() + y * rowBytes,
                        image_.constScanLine(top + y) + part.left() * 4, rowBytes);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, uint16_t(part.width()),
                      uint16_t(rows), int16_t(part.left()), int16_t(top), 0, 32,
                      uint32_t(rows_.size()), rows_.data());
    }
}

} // namespace mewlark::qt
