#include "SymbolIcons.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace mewlark::qt {

namespace {

// A pointer arrow with three short rays off its tip.
QPixmap pointerWithRays(int size, QColor colour) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    QPainterPath arrow;
    arrow.moveTo(12, 10);
    arrow.lineTo(12, 30);
    arrow.lineTo(17, 25);
    arrow.lineTo(21, 32);
    arrow.lineTo(24, 30.5);
    arrow.lineTo(20, 23.5);
    arrow.lineTo(27, 23.5);
    arrow.closeSubpath();
    painter.fillPath(arrow, colour);
    painter.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(9, 7), QPointF(5, 3));
    painter.drawLine(QPointF(12, 5), QPointF(12, 0.5));
    painter.drawLine(QPointF(8, 10.5), QPointF(3, 10.5));
    return pixmap;
}

// The emoji fills the square as a letter fills its line, with a little room around it.
QPixmap emojiPicture(const QString& emoji, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font("Noto Color Emoji");
    font.setPixelSize(qRound(size * 0.85));
    painter.setFont(font);
    painter.setPen(Qt::black); // colour emoji are drawn only with a pen
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, emoji);
    return pixmap;
}

QIcon emojiPictures(const QString& emoji) {
    QIcon icon;
    for (int size : {16, 20, 24, 32})
        icon.addPixmap(emojiPicture(emoji, size));
    return icon;
}

// Draws its emoji the first time it is shown: loading the colour emoji font and drawing every
// entry of a menu that nobody has opened yet would hold up the pet's first picture.
class LazyEmojiIcon : public QIconEngine {
  public:
    explicit LazyEmojiIcon(QString emoji) : emoji_(std::move(emoji)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        pictures().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pictures().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pictures().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return pictures().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return pictures().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new LazyEmojiIcon(*this); }

  private:
    const QIcon& pictures() {
        if (pictures_.isNull())
            pictures_ = emojiPictures(emoji_);
        return pictures_;
    }
    QString emoji_;
    QIcon pictures_;
};

} // namespace

QIcon symbolIcon(const std::string& name, QColor colour) {
    QIcon icon;
    if (name != "cursorarrow.rays")
        return icon;
    for (int size : {16, 20, 24, 32})
        icon.addPixmap(pointerWithRays(size, colour));
    return icon;
}

QIcon emojiIcon(const QString& emoji) {
    return QIcon(new LazyEmojiIcon(emoji));
}

} // namespace mewlark::qt
