/*
 * Paints a paw from five ellipses on a transparent square and collects it at several sizes in one
 * icon.
 */
#include "PawIcon.h"

#include <QPainter>
#include <QPixmap>

namespace mewlark::qt {

QImage pawImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 150, 64));
    // The shapes are placed on a 32-unit grid: at size 64 the scale is 2, and the 14-unit pad is
    // 28 pixels wide.
    painter.scale(size / 32.0, size / 32.0);
    painter.drawEllipse(QRectF(9, 15, 14, 13)); // pad
    painter.drawEllipse(QRectF(3, 11, 6, 8));   // toes, left to right
    painter.drawEllipse(QRectF(9, 4, 6, 8.5));
    painter.drawEllipse(QRectF(17, 4, 6, 8.5));
    painter.drawEllipse(QRectF(23, 11, 6, 8));
    return image;
}

QIcon pawIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(pawImage(size)));
    return icon;
}

} // namespace mewlark::qt
