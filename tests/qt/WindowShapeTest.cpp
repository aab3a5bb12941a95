#include "WindowShape.h"

#include <gtest/gtest.h>

namespace mewlark::qt {
namespace {

// A 10 x 6 picture, transparent but for an opaque 4 x 3 block at (2, 1), a faint pixel beside
// it and a half-opaque one below it.
QImage picture() {
    QImage image(10, 6, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 1; y < 4; ++y)
        for (int x = 2; x < 6; ++x)
            image.setPixel(x, y, qRgba(200, 100, 50, 255));
    image.setPixel(7, 2, qRgba(10, 10, 10, 60));
    image.setPixel(3, 4, qRgba(64, 64, 64, 128));
    return image;
}

TEST(WindowShape, TheOpaquePixelsAreTheShape) {
    const struct {
        const char* name;
        QRect area;
        QRegion expected;
    } cases[] = {
        {"whole picture", {0, 0, 10, 6}, QRegion(2, 1, 4, 3) + QRegion(3, 4, 1, 1)},
        {"part of it", {4, 0, 6, 3}, QRegion(4, 1, 2, 2)},
        {"beyond the picture", {8, 4, 10, 10}, QRegion()},
    };
    for (const auto& c : cases) {
        const QRegion shape = opaquePixels(picture(), c.area);
        EXPECT_EQ(shape, c.expected) << c.name;
    }
}

TEST(WindowShape, RowsAlikeMakeOneBand) {
    EXPECT_EQ(opaquePixels(picture(), {0, 0, 10, 4}).rectCount(), 1);
}

} // namespace
} // namespace mewlark::qt
