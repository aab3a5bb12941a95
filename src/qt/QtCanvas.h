#pragma once

#include "platform/Canvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

namespace mewlark::qt {

// Keeps each small core image converted once to the painter's own pixel format, which draws
// three times faster. Large ones (a user's pack may have poses of 2048 x 2048) are drawn straight
// from the core's pixels: a copy of each would add half again to the memory such a pack takes,
// and drawing them scaled down costs hardly more.
class ImageCache {
  public:
    QImage operator[](const Image& image);

  private:
    static constexpr std::size_t maxCopiedBytes = std::size_t(1) << 20;
    static constexpr std::size_t maxImages = 256;

    std::unordered_map<std::uint64_t, QImage> images_;
};

// Paints core drawing calls with a QPainter over a y-down surface of the given height, flipping
// the axis once so that the core's y-up numbers hold; images and text are flipped back upright.
class QtCanvas : public Canvas {
  public:
    QtCanvas(QPainter& painter, double height, ImageCache& images);

    void save() override;
    void restore() override;
    void translate(double dx, double dy) override;
    void rotate(double radians) override;
    void scale(double sx, double sy) override;
    void setOpacity(double opacity) override;
    void drawImage(const Image& image, Rect destination) override;
    void fillRect(Rect rect, Color color) override;
    void fillOval(Rect rect, Color color) override;
    void fillRoundedRect(Rect rect, double radius, Color color) override;
    void strokeRect(Rect rect, double lineWidth, Color color) override;
    void strokeOval(Rect rect, double lineWidth, Color color) override;
    void strokeRoundedRect(Rect rect, double radius, double lineWidth, Color color) override;
    void strokeLine(Point from, Point to, double lineWidth, Color color) override;
    void drawText(std::string_view text, Point origin, const Font& font, Color color) override;
    void drawHaloText(std::string_view text, Point origin, const Font& font, Color color,
                      Color halo) override;
    Size measureText(std::string_view text, const Font& font) override;
    bool showsAny(Rect rect) const override;
    // The part of the surface being repainted, in its own y-down pixels.
    void setRepaintRegion(const QRegion& region) { repaint_ = region; }
    // The device pixels drawn on so far, with a pixel's margin for smoothed edges: outside it
    // the surface is as it was.
    QRect drawn() const { return drawn_; }

    static QFont qtFont(const Font& font, const QString& text);

  private:
    // Draws text upright with the bottom-left of its box at origin; the halo, when given, is
    // stroked around the glyphs' outlines first.
    void paintText(std::string_view text, Point origin, const Font& font, Color color,
                   const Color* halo);
    struct LaidOutText {
        QFont font;
        QString text;
        qreal ascent;
        qreal descent;
        Size size;
        // Shaping text, tracing a halo and unpacking colour emoji cost more than copying
        // pixels: each text is rendered once, at the scale it is shown at, and drawn from this
        // picture until its colours change.
        QImage picture;
        QPointF pictureOrigin;
        QRgb pictureInk = 0;
        QRgb pictureRim = 0;
    };
    using TextKey = std::tuple<std::string, int, int, int>;
    static LaidOutText& layOut(std::string_view text, const Font& font);
    void drawPicture(LaidOutText& laidOut, QColor ink, QColor rim);
    // Draws a picture made at the device's resolution over target, in the current coordinates.
    void blit(const QImage& picture, const QRectF& target);
    // Small ovals (no radius) and rounded rectangles, drawn from a picture of each size, corner
    // and colour; false when the shape is turned, stretched or too large for that.
    bool drawShapePicture(Rect rect, std::optional<double> radius, Color color);
    void fill(Color color);
    void stroke(double lineWidth, Color color);
    // Adds a rectangle of the current coordinates, grown by margin on each side, to drawn_.
    void touch(const QRectF& rect, double margin = 0);
    QPainter& painter_;
    double height_;
    ImageCache& images_;
    std::optional<QRegion> repaint_;
    QRect drawn_;
};

} // namespace mewlark::qt
