#include "PawIcon.h"

#include <QPainter>
#include <QPixmap>

namespace mewlark::qt {

namespace {

QPixmap paw(int size, QColor colour) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.scale(size / 32.0, size / 32.0);
    painter.drawEllipse(QRectF(9, 15, 14, 13)); // pad
    painter.drawEllipse(QRectF(3, 11, 6, 8));   // toes, left to right
    painter.drawEllipse(QRectF(9, 4, 6, 8.5));
    painter.drawEllipse(QRectF(17, 4, 6, 8.5));
    painter.drawEllipse(QRectF(23, 11, 6, 8));
    return pixmap;
}

} // namespace

QIcon pawIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(paw(size, QColor(236, 150, 64)));
    return icon;
}

} // namespace mewlark::qt
