/*
 * Draws through QtCanvas into small off-screen pictures and reads the pixels back. The canvas
 * takes y-up coordinates while a QImage counts rows from the top, so most checks turn on that
 * flip. Texts and shapes are compared with the same thing painted by QPainter directly, through
 * the box and the number of inked pixels, with a little tolerance for antialiasing. Other tests
 * check the area the canvas reports as drawn and what it says falls in the repaint region.
 */
#include "QtCanvas.h"
#include "CaseName.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>
#include <optional>

namespace mewlark::qt {
namespace {

// A 2 x 2 picture: red on the top row, blue on the bottom row.
Image redOverBlue() {
    // Four bytes a pixel, red, green, blue and alpha, with the top row first: the first eight
    // bytes are the two red pixels.
    return Image(2, 2, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255});
}

// Runs draw on a new canvas over a transparent 40 x 40 picture, so a pixel with any alpha was
// drawn by it. The canvas gets the picture's height to turn y-up into rows. The image cache lasts
// for this call only, so one picture cannot lend its cached images to the next.
QImage paint(const std::function<void(Canvas&)>& draw) {
    QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    ImageCache images;
    QtCanvas canvas(painter, picture.height(), images);
    draw(canvas);
    return picture;
}

TEST(QtCanvas, ImagesStayUprightAndLandWhereTheCoreSaid) {
    Image image = redOverBlue();
    // Bottom-left corner (0, 0) in y-up space is the bottom-left of the picture.
    QImage picture = paint([&](Canvas& c) { c.drawImage(image, {{0, 0}, {20, 20}}); });
    // The image covers rows 20 to 39, red down to row 29 and blue from row 30. Row 5 lies above it
    // and must stay clear.
    EXPECT_EQ(picture.pixelColor(5, 25), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(5, 35), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(5, 5).alpha(), 0);
}

TEST(QtCanvas, ImagesScaleWithHardPixelEdges) {
    Image image = redOverBlue();
    QImage picture = paint([&](Canvas& c) { c.drawImage(image, {{0, 0}, {40, 40}}); });
    // Each source pixel becomes 20 x 20, so rows 19 and 20 are neighbours across the edge. Smooth
    // scaling would blend the two colours there.
    EXPECT_EQ(picture.pixelColor(10, 19), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(10, 20), QColor(Qt::blue));
}

TEST(QtCanvas, LargeImagesDrawUprightWithoutACopy) {
    // Over the size that the canvas keeps a converted copy of.
    constexpr int side = 600;
    std::vector<std::uint8_t> rgba(std::size_t(side) * side * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // The index counts bytes, and half of them are the upper 300 rows.
        const bool top = i < rgba.size() / 2;
        rgba[i] = top ? 255 : 0;
        rgba[i + 2] = top ? 0 : 255;
        rgba[i + 3] = 255;
    }
    const Image image(side, side, std::move(rgba));
    QImage picture = paint([&](Canvas& c) { c.drawImage(image, {{0, 0}, {40, 40}}); });
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(10, 30), QColor(Qt::blue));
}

TEST(QtCanvas, TranslationAndMirroringFollowYUpRules) {
    QImage picture = paint([](Canvas& c) {
        c.translate(30, 30);
        c.scale(-1, 1);
        c.fillRect({{0, 0}, {5, 5}}, {0, 1, 0, 1}); // lands left of x = 30, above y = 30
    });
    // Local x from 0 to 5 is mirrored to 30 down to 25, and y from 30 to 35 becomes rows 5 to 9.
    // Without the mirroring the rectangle would cover x = 32 instead.
    EXPECT_EQ(picture.pixelColor(27, 7), QColor(Qt::green));
    EXPECT_EQ(picture.pixelColor(32, 7).alpha(), 0);
}

TEST(QtCanvas, NumbersBesideAnEmojiKeepTheTextFontsWidth) {
    // The colour emoji font has wide digits and spaces of its own; they must not be used.
    QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    ImageCache images;
    QtCanvas canvas(painter, picture.height(), images);
    const Font font{18, FontWeight::heavy};
    // Measured alone, the second part holds no emoji, so its digits and spaces have the text
    // font's widths. Digits taken from the emoji font would make the whole string wider than the
    // sum of its parts.
    EXPECT_NEAR(
        canvas.measureText("🔴 39s   12 pts", font).width,
        canvas.measureText("🔴", font).width + canvas.measureText(" 39s   12 pts", font).width, 1);
}

TEST(QtCanvas, EmojiStillDrawAfterHaloedTextWithAndWithoutEmoji) {
    const auto inked = [](const QImage& picture) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += qAlpha(picture.pixel(x, y)) > 0;
        return count;
    };
    const Font font{30};
    // The haloed text and the emoji go to separate pictures with separate image caches, so this
    // catches damage through state that outlives a canvas. One haloed text has an emoji of its own
    // and the other has none.
    for (const char* haloed : {"zzz", "🍗?"}) {
        paint([&](Canvas& canvas) {
            canvas.drawHaloText(haloed, {2, 2}, font, Color::grey(0.2), Color::grey(1));
        });
        EXPECT_GT(inked(paint([&](Canvas& canvas) {
                      canvas.drawText("🥛", {2, 2}, font, {});
                  })),
                  100)
            << "after " << haloed;
    }
}

// The box of the inked pixels of a picture.
QRect ink(const QImage& picture) {
    // Starts empty and grows by one pixel at a time, so a blank picture gives an empty box. Pixels
    // with an alpha of 40 or less are left out, to keep faint antialiased edges from widening it.
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 40)
                box |= QRect(x, y, 1, 1);
    return box;
}

struct TextCase {
    const char* name;
    const char* text;
};

class QtCanvasText : public testing::TestWithParam<TextCase> {};

// Texts are drawn from pictures rendered once; they must land where the font draws them.
TEST_P(QtCanvasText, LandsWhereTheFontWouldDrawIt) {
    const char* text = GetParam().text;
    const Font font{24};
    const QImage drawn = paint([&](Canvas& canvas) { canvas.drawText(text, {4, 6}, font, {}); });
    QImage expected(40, 40, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    const QFont qtFont = QtCanvas::qtFont(font, text);
    painter.setFont(qtFont);
    // QPainter takes the baseline, while the canvas takes the bottom of the line, 6 above the
    // picture's lower edge. The baseline is therefore higher by the font's descent: with a descent
    // of 5 it would be at y = 29.
    painter.drawText(QPointF(4, 40 - 6 - QFontMetricsF(qtFont).descent()), text);
    painter.end();
    // Two empty boxes would agree with each other, so the reference must first show a real glyph.
    ASSERT_GT(ink(expected).width(), 10);
    const QRect a = ink(drawn), b = ink(expected);
    EXPECT_LE((a.topLeft() - b.topLeft()).manhattanLength(), 2) << a.x() << "," << a.y();
    EXPECT_LE((a.bottomRight() - b.bottomRight()).manhattanLength(), 2);
}

INSTANTIATE_TEST_SUITE_P(QtCanvas, QtCanvasText,
                         testing::Values(TextCase{.name = "emoji", .text = "🥛"},
                                         TextCase{.name = "letters", .text = "Zz"}),
                         test::caseName);

// Counts with the same threshold as ink(). The count tells shapes apart that fill the same box.
int inkedPixels(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += qAlpha(picture.pixel(x, y)) > 40;
    return count;
}

struct ShapeCase {
    const char* name;
    std::optional<double> radius; // none: an oval
};

class QtCanvasShape : public testing::TestWithParam<ShapeCase> {};

// Small ovals and rounded rectangles are drawn from pictures; they must land where Qt draws the
// shape, mirrored or not, with their corners.
TEST_P(QtCanvasShape, LandsWhereQtWouldDrawIt) {
    const std::optional<double> radius = GetParam().radius;
    QImage expected(40, 40, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    const QRectF shape(5, 21, 20, 12); // y down: 40 - 7 - 12
    if (radius)
        painter.drawRoundedRect(shape, *radius, *radius);
    else
        painter.drawEllipse(shape);
    painter.end();
    const QRect wanted = ink(expected);
    for (const bool mirrored : {false, true}) {
        const QImage drawn = paint([&](Canvas& canvas) {
            if (mirrored) { // about x = 15, the shape's middle: it stays where it is
                canvas.translate(30, 0);
                canvas.scale(-1, 1);
            }
            if (radius)
                canvas.fillRoundedRect({{5, 7}, {20, 12}}, *radius, {1, 0, 0, 1});
            else
                canvas.fillOval({{5, 7}, {20, 12}}, {1, 0, 0, 1});
        });
        const QRect got = ink(drawn);
        EXPECT_LE((got.topLeft() - wanted.topLeft()).manhattanLength(), 1)
            << "mirrored " << mirrored << ": " << got.x() << "," << got.y();
        EXPECT_LE((got.bottomRight() - wanted.bottomRight()).manhattanLength(), 1);
        // The boxes alone would not notice square corners. A radius of 6 takes about 31 pixels off
        // the full 240, and an oval leaves only about 188, so a wrong outline exceeds the
        // tolerance of 8.
        EXPECT_NEAR(inkedPixels(drawn), inkedPixels(expected), 8) << "mirrored " << mirrored;
    }
}

INSTANTIATE_TEST_SUITE_P(QtCanvas, QtCanvasShape,
                         testing::Values(ShapeCase{.name = "oval", .radius = std::nullopt},
                                         ShapeCase{.name = "roundedRect", .radius = 6.0}),
                         test::caseName);

struct DrawnCase {
    const char* name;
    // A plain function pointer, so the lambdas in the cases below cannot capture anything.
    void (*draw)(Canvas&);
};

class QtCanvasDrawn : public testing::TestWithParam<DrawnCase> {};

// A window sends only what the canvas says it drew: every touched pixel must lie inside, and
// the rectangle must not grow to the whole surface.
TEST_P(QtCanvasDrawn, CoversEveryPixelDrawn) {
    QImage picture(100, 100, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    ImageCache images;
    QtCanvas canvas(painter, picture.height(), images);
    // Moved, turned and enlarged, so a canvas that reported its rectangles without applying the
    // transform would miss the pixels.
    canvas.translate(50, 40);
    canvas.rotate(0.5);
    canvas.scale(1.5, 1.5);
    GetParam().draw(canvas);
    painter.end();
    // Counts any alpha at all, unlike ink(): even a faint edge pixel outside the reported area
    // would not be sent to the window.
    QRect touched;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0)
                touched |= QRect(x, y, 1, 1);
    ASSERT_FALSE(touched.isEmpty());
    // Asked after the painter has ended, so the canvas must answer from what it noted while
    // drawing.
    const QRect drawn = canvas.drawn();
    EXPECT_TRUE(drawn.contains(touched))
        << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
    // The limit is 2,500 of the 10,000 pixels. The filled rectangle, for one, measures 15 x 6
    // before it is turned, which leaves ample room for a margin.
    EXPECT_LT(drawn.width() * drawn.height(), picture.width() * picture.height() / 4);
}

INSTANTIATE_TEST_SUITE_P(
    QtCanvas, QtCanvasDrawn,
    testing::Values(DrawnCase{.name = "image",
                              .draw =
                                  [](Canvas& c) {
                                      // The image is a temporary that is gone after this
                                      // statement, while the canvas and its cache live on.
                                      c.drawImage(redOverBlue(), {{-4, -2}, {8, 6}});
                                  }},
                    DrawnCase{.name = "rect",
                              .draw =
                                  [](Canvas& c) {
                                      c.fillRect({{-5, 0}, {10, 4}}, {0, 1, 0, 1});
                                  }},
                    DrawnCase{.name = "oval",
                              .draw =
                                  [](Canvas& c) {
                                      c.fillOval({{0, -3}, {6, 6}}, {0, 1, 0, 1});
                                  }},
                    DrawnCase{.name = "roundedRect",
                              .draw =
                                  [](Canvas& c) {
                                      c.fillRoundedRect({{0, 0}, {12, 5}}, 2, {0, 1, 0, 1});
                                  }},
                    DrawnCase{.name = "strokedRect",
                              .draw =
                                  [](Canvas& c) {
                                      // A stroke can reach outside the rectangle it follows, so
                                      // the rectangle's own bounds may be too small.
                                      c.strokeRect({{0, 0}, {10, 6}}, 3, {0, 1, 0, 1});
                                  }},
                    DrawnCase{.name = "strokedOval",
                              .draw =
                                  [](Canvas& c) {
                                      c.strokeOval({{0, 0}, {10, 6}}, 3, {0, 1, 0, 1});
                                  }},
                    DrawnCase{.name = "strokedRoundedRect",
                              .draw =
                                  [](Canvas& c) {
                                      c.strokeRoundedRect({{0, 0}, {10, 6}}, 2, 3, {0, 1, 0, 1});
                                  }},
                    DrawnCase{.name = "line",
                              .draw =
                                  [](Canvas& c) {
                                      c.strokeLine({-6, -6}, {8, 2}, 3, {0, 1, 0, 1});
                                  }},
                    DrawnCase{.name = "text",
                              .draw =
                                  [](Canvas& c) {
                                      c.drawText("Zz", {0, 0}, Font{12}, {0, 0, 0, 1});
                                  }},
                    DrawnCase{
                        .name = "haloText",
                        .draw =
                            [](Canvas& c) {
                                c.drawHaloText("Zz", {0, 0}, Font{12}, {0, 0, 0, 1}, {1, 1, 1, 1});
                            }}),
    test::caseName);

// Moving the origin and setting the opacity change only the state for later drawing and must not
// count as drawn. The picture is left unfilled because its pixels are not read.
TEST(QtCanvas, NothingDrawnLeavesNothingToSend) {
    QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    ImageCache images;
    QtCanvas canvas(painter, picture.height(), images);
    canvas.translate(3, 3);
    canvas.setOpacity(0.5);
    EXPECT_TRUE(canvas.drawn().isEmpty());
}

TEST(QtCanvas, FadedHaloedTextKeepsItsRimAndFadesAsAWhole) {
    const QImage drawn = paint([](Canvas& canvas) {
        canvas.drawHaloText("Z", {8, 8}, Font{24, FontWeight::bold}, {0.1, 0.1, 0.1, 0.5},
                            {1, 1, 1, 0.5});
    });
    int strongest = 0, rim = 0, letter = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            strongest = std::max(strongest, c.alpha());
            rim += c.alpha() > 100 && c.lightness() > 200;
            letter += c.alpha() > 100 && c.lightness() < 60;
        }
    // Half opacity is 128 of 255. If rim and letter were each painted at half opacity, their
    // overlap would reach three quarters, about 191, so this shows that the two are faded
    // together.
    EXPECT_NEAR(strongest, 128, 8);
    // Light pixels are the rim and dark ones the letter. Both must be present, as a letter painted
    // without its halo would pass the opacity check too.
    EXPECT_GT(rim, 10);
    EXPECT_GT(letter, 10);
}

TEST(QtCanvas, ShowsOnlyWhatFallsInTheRepaintedRegion) {
    QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    ImageCache images;
    QtCanvas canvas(painter, picture.height(), images);
    // Before a repaint region is set, the canvas must not hold anything in the picture back.
    EXPECT_TRUE(canvas.showsAny({{0, 0}, {5, 5}}));
    canvas.setRepaintRegion(QRegion(0, 0, 10, 10));  // the top-left corner, y down
    EXPECT_TRUE(canvas.showsAny({{2, 32}, {4, 4}})); // y up: near the top
    EXPECT_FALSE(canvas.showsAny({{2, 2}, {4, 4}})); // near the bottom
    // The region stays fixed in the picture while the transform moves the rectangle: y from 32 to
    // 36 becomes 2 to 6, which is rows 34 to 38 instead of 4 to 8, outside the region's ten rows.
    canvas.translate(0, -30);
    EXPECT_FALSE(canvas.showsAny({{2, 32}, {4, 4}})); // moved down with the transform
}

} // namespace
} // namespace mewlark::qt
