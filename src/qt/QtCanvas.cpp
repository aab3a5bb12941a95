#include "QtCanvas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace mewlark::qt {

namespace {

QColor qtColor(Color color) {
    return QColor::fromRgbF(float(color.r), float(color.g), float(color.b), float(color.a));
}

QRectF qtRect(Rect rect) {
    return {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
}

// Emoji only come out in colour from the colour emoji font named explicitly. Plain symbols such
// as a heart or an ellipsis stay in the text font, so that the colour they are drawn in applies.
bool hasEmoji(const QString& text) {
    for (QChar c : text)
        if (c.isSurrogate() || c.unicode() == 0xFE0F)
            return true;
    return false;
}

// The colour emoji font also holds digits and spaces (for keycaps), grey and wide: where emoji
// sit among words or numbers, it only fills in after the text font, which lacks the emoji.
bool hasWordsOrNumbers(const QString& text) {
    for (QChar c : text)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

QFont::Weight qtWeight(FontWeight weight) {
    switch (weight) {
    case FontWeight::medium:
        return QFont::Medium;
    case FontWeight::semibold:
        return QFont::DemiBold;
    case FontWeight::bold:
        return QFont::Bold;
    case FontWeight::heavy:
        return QFont::Black;
    default:
        return QFont::Normal;
    }
}

// Fonts come in whole pixels: texts that grow smoothly are laid out once per pixel of size.
int pixelSize(const Font& font) {
    return std::max(1, int(font.size + 0.5));
}

} // namespace

QImage ImageCache::operator[](const Image& image) {
    // A view of the core's pixels, made only when needed: this runs for every sprite drawn.
    const auto pixels = [&] {
        return QImage(image.rgba().data(), image.width(), image.height(), image.width() * 4,
                      QImage::Format_RGBA8888);
    };
    if (image.rgba().size() > maxCopiedBytes)
        return pixels();
    if (auto it = images_.find(image.serial()); it != images_.end())
        return it->second;
    // Pets switched or reloaded leave old pictures behind: start afresh now and then.
    if (images_.size() >= maxImages)
        images_.clear();
    return images_
        .emplace(image.serial(), pixels().convertToFormat(QImage::Format_ARGB32_Premultiplied))
        .first->second;
}

QtCanvas::QtCanvas(QPainter& painter, double height, ImageCache& images)
    : painter_(painter), height_(height), images_(images) {
    painter_.translate(0, height);
    painter_.scale(1, -1);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

void QtCanvas::save() {
    painter_.save();
}
void QtCanvas::restore() {
    painter_.restore();
}
void QtCanvas::translate(double dx, double dy) {
    painter_.translate(dx, dy);
}
void QtCanvas::rotate(double radians) {
    // Anticlockwise in y-up space is a positive angle under the flipped transform.
    painter_.rotate(radians * 180 / std::numbers::pi);
}
void QtCanvas::scale(double sx, double sy) {
    painter_.scale(sx, sy);
}
void QtCanvas::setOpacity(double opacity) {
    painter_.setOpacity(painter_.opacity() * opacity);
}

void QtCanvas::drawImage(const Image& image, Rect destination) {
    touch(qtRect(destination));
    painter_.save();
    // Pixel art has hard edges anyway; an antialiased edge would send a turned sprite through a
    // path fill that Qt spreads over a pool of threads.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.translate(destination.origin.x, destination.origin.y + destination.size.height);
    painter_.scale(1, -1);
    painter_.drawImage(QRectF(0, 0, destination.size.width, destination.size.height),
                       images_[image]);
    painter_.restore();
}

void QtCanvas::fill(Color color) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(qtColor(color));
}

void QtCanvas::stroke(double lineWidth, Color color) {
    painter_.setPen(QPen(qtColor(color), lineWidth));
    painter_.setBrush(Qt::NoBrush);
}

void QtCanvas::touch(const QRectF& rect, double margin) {
    const QRectF grown = rect.normalized().adjusted(-margin, -margin, margin, margin);
    drawn_ |= painter_.deviceTransform().mapRect(grown).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void QtCanvas::fillRect(Rect rect, Color color) {
    touch(qtRect(rect));
    fill(color);
    painter_.drawRect(qtRect(rect));
}

void QtCanvas::fillOval(Rect rect, Color color) {
    touch(qtRect(rect));
    if (drawShapePicture(rect, std::nullopt, color))
        return;
    fill(color);
    painter_.drawEllipse(qtRect(rect));
}

bool QtCanvas::drawShapePicture(Rect rect, std::optional<double> radius, Color color) {
    // An antialiased fill of more than a few dozen rows is handed to Qt's pool of threads, as a
    // transformed picture would be; a picture copied pixel for pixel is not. A laser game's pill
    // is a wide rounded rectangle, so those may be wider than ovals.
    constexpr int tallest = 96;
    const int widest = radius ? 512 : tallest;
    const QTransform device = painter_.deviceTransform();
    const qreal scale = std::abs(device.m11());
    if (device.isRotating() || std::abs(device.m22()) != scale || scale <= 0)
        return false;
    // In quarter pixels, so that a pulsing or falling oval comes in a few dozen sizes.
    const int width = int(std::lround(rect.size.width * scale * 4));
    const int height = int(std::lround(rect.size.height * scale * 4));
    if (width <= 0 || height <= 0 || width > widest * 4 || height > tallest * 4)
        return false;
    const int corner = radius ? int(std::lround(*radius * scale * 4)) : -1;
    using Key = std::tuple<int, int, int, QRgb, int>;
    static std::map<Key, QImage> pictures;
    static qsizetype picturesBytes = 0;
    const QColor qtColour = qtColor(color);
    const Key key{width, height, corner, qtColour.rgba(), int(std::lround(scale * 4))};
    auto found = pictures.find(key);
    if (found == pictures.end()) {
        if (picturesBytes > (qsizetype(8) << 20)) {
            pictures.clear();
            picturesBytes = 0;
        }
        // One pixel of margin for the antialiased rim.
        QImage picture((width + 3) / 4 + 2, (height + 3) / 4 + 2,
                       QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(qtColour);
        const QRectF shape(1, 1, width / 4.0, height / 4.0);
        if (radius)
            painter.drawRoundedRect(shape, corner / 4.0, corner / 4.0);
        else
            painter.drawEllipse(shape);
        painter.end();
        picturesBytes += picture.sizeInBytes();
        found = pictures.emplace(key, std::move(picture)).first;
    }
    const QImage& picture = found->second;
    blit(picture, QRectF(rect.origin.x - 1 / scale, rect.origin.y - 1 / scale,
                         picture.width() / scale, picture.height() / scale));
    return true;
}

void QtCanvas::fillRoundedRect(Rect rect, double radius, Color color) {
    touch(qtRect(rect));
    if (drawShapePicture(rect, radius, color))
        return;
    fill(color);
    painter_.drawRoundedRect(qtRect(rect), radius, radius);
}

void QtCanvas::strokeRect(Rect rect, double lineWidth, Color color) {
    touch(qtRect(rect), lineWidth / 2);
    stroke(lineWidth, color);
    painter_.drawRect(qtRect(rect));
}

void QtCanvas::strokeOval(Rect rect, double lineWidth, Color color) {
    touch(qtRect(rect), lineWidth / 2);
    stroke(lineWidth, color);
    painter_.drawEllipse(qtRect(rect));
}

void QtCanvas::strokeRoundedRect(Rect rect, double radius, double lineWidth, Color color) {
    touch(qtRect(rect), lineWidth / 2);
    stroke(lineWidth, color);
    painter_.drawRoundedRect(qtRect(rect), radius, radius);
}

void QtCanvas::strokeLine(Point from, Point to, double lineWidth, Color color) {
    touch(QRectF(QPointF(from.x, from.y), QPointF(to.x, to.y)), lineWidth); // square caps
    stroke(lineWidth, color);
    painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

QFont QtCanvas::qtFont(const Font& font, const QString& text) {
    QFont result = font.face == FontFace::monoBold
                       ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                       : QFont();
    if (font.face == FontFace::rounded)
        result.setFamilies({"Nunito", "Comfortaa", "Quicksand", result.family()});
    // A generic name such as "Sans Serif" would let the emoji font in first again: mixed text
    // names the family it resolves to.
    if (hasEmoji(text) && hasWordsOrNumbers(text))
        result.setFamilies({QFontInfo(result).family(), "Noto Color Emoji"});
    else if (hasEmoji(text))
        result.setFamilies(QStringList{"Noto Color Emoji"} + result.families() +
                           QStringList{result.family()});
    result.setPixelSize(pixelSize(font));
    result.setWeight(font.face == FontFace::monoBold ? QFont::Bold : qtWeight(font.weight));
    return result;
}

void QtCanvas::drawText(std::string_view text, Point origin, const Font& font, Color color) {
    paintText(text, origin, font, color, nullptr);
}

void QtCanvas::drawHaloText(std::string_view text, Point origin, const Font& font, Color color,
                            Color halo) {
    paintText(text, origin, font, color, &halo);
}

void QtCanvas::paintText(std::string_view text, Point origin, const Font& font, Color color,
                         const Color* halo) {
    if (color.a <= 0)
        return;
    LaidOutText& laidOut = layOut(text, font);
    // Faded text is drawn opaque and faded as a whole: one picture serves every step of a fade.
    const QColor ink = qtColor(color.withAlpha(1));
    QColor rim = Qt::transparent;
    // Colour emoji have no outline to trace, and tracing one stops that font's glyphs drawing.
    if (halo && !hasEmoji(laidOut.text))
        rim = qtColor(halo->withAlpha(std::min(1.0, halo->a / color.a)));
    painter_.save();
    painter_.translate(origin.x, origin.y);
    painter_.scale(1, -1);
    painter_.setOpacity(painter_.opacity() * color.a);
    drawPicture(laidOut, ink, rim);
    painter_.restore();
}

void QtCanvas::drawPicture(LaidOutText& laidOut, QColor ink, QColor rim) {
    const QTransform device = painter_.deviceTransform();
    const qreal scale = std::max(1.0, std::ceil(std::hypot(device.m11(), device.m12()) * 4) / 4);
    if (laidOut.picture.isNull() || laidOut.picture.devicePixelRatio() != scale ||
        laidOut.pictureInk != ink.rgba() || laidOut.pictureRim != rim.rgba()) {
        const QFontMetricsF metrics(laidOut.font);
        // Relative to the baseline: the text's box, and the ink and halo where they spill out.
        const QRectF area =
            QRectF(0, -laidOut.ascent, laidOut.size.width, laidOut.ascent + laidOut.descent)
                .united(metrics.boundingRect(laidOut.text))
                .adjusted(-2, -2, 2, 2);
        QImage picture((area.size() * scale).toSize() + QSize(1, 1),
                       QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        picture.setDevicePixelRatio(scale);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        if (rim.alpha() > 0) {
            QPainterPath outline;
            outline.addText(-area.topLeft(), laidOut.font, laidOut.text);
            // Half the pen lies outside the glyph; thicker, it fills the narrow gaps of small
            // letters ("z", "…") and they read as tiles.
            const qreal pen = std::clamp(laidOut.font.pixelSize() / 12.0, 1.0, 2.5);
            painter.strokePath(outline, QPen(rim, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        painter.setFont(laidOut.font);
        painter.setPen(ink); // emoji need a pen that is not NoPen to be drawn
        painter.drawText(-area.topLeft(), laidOut.text);
        painter.end();
        laidOut.picture = std::move(picture);
        laidOut.pictureOrigin = {area.x(), area.y() - laidOut.descent};
        laidOut.pictureInk = ink.rgba();
        laidOut.pictureRim = rim.rgba();
    }
    blit(laidOut.picture, QRectF(laidOut.pictureOrigin, QSizeF(laidOut.picture.size()) / scale));
}

void QtCanvas::blit(const QImage& picture, const QRectF& target) {
    touch(target);
    // Qt hands a transformed drawing of more than a few dozen rows to its pool of threads, whose
    // waking and waiting cost more than the drawing. A picture that lands pixel for pixel is
    // copied on this thread instead, upright: texts are upright anyway, ovals symmetric.
    const QTransform device = painter_.deviceTransform();
    const QRectF onDevice = device.mapRect(target);
    if (!device.isRotating() && std::abs(onDevice.width() - picture.width()) < 0.5 &&
        std::abs(onDevice.height() - picture.height()) < 0.5) {
        const qreal ratio = painter_.device()->devicePixelRatioF();
        QImage atDeviceRatio = picture; // shares the pixels
        atDeviceRatio.setDevicePixelRatio(ratio);
        painter_.save();
        painter_.resetTransform();
        painter_.drawImage(onDevice.topLeft() / ratio, atDeviceRatio);
        painter_.restore();
        return;
    }
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(target, picture);
    painter_.restore();
}

QtCanvas::LaidOutText& QtCanvas::layOut(std::string_view text, const Font& font) {
    // Particles and bubbles repeat a handful of texts every frame: keep their fonts and shaping.
    static std::map<TextKey, LaidOutText, std::less<>> cache;
    const auto key = std::make_tuple(text, pixelSize(font), int(font.weight), int(font.face));
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    if (cache.size() > 256)
        cache.clear();
    const QString string = QString::fromUtf8(text.data(), qsizetype(text.size()));
    LaidOutText laidOut{qtFont(font, string), string, 0, 0, {}, {}, {}};
    const QFontMetricsF metrics(laidOut.font);
    laidOut.ascent = metrics.ascent();
    laidOut.descent = metrics.descent();
    laidOut.size = {metrics.horizontalAdvance(string), metrics.height()};
    return cache
        .emplace(TextKey{std::string(text), pixelSize(font), int(font.weight), int(font.face)},
                 std::move(laidOut))
        .first->second;
}

Size QtCanvas::measureText(std::string_view text, const Font& font) {
    // Measuring shapes the text anew, which for colour emoji unpacks their bitmaps.
    return layOut(text, font).size;
}

bool QtCanvas::showsAny(Rect rect) const {
    if (!repaint_)
        return true;
    const QRect onSurface = painter_.worldTransform().mapRect(qtRect(rect)).toAlignedRect();
    return repaint_->intersects(onSurface);
}

} // namespace mewlark::qt
