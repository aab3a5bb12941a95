/*
 * Runs a drawing callback against an off-screen image with a transparent background and saves the
 * result as a PNG.
 */
#include "QtPictureWriter.h"

#include "QtCanvas.h"

#include <QImage>
#include <cmath>

namespace mewlark::qt {

bool QtPictureWriter::writePng(Size size, const std::function<void(Canvas&)>& draw,
                               const std::filesystem::path& file) {
    QImage picture(int(std::ceil(size.width)), int(std::ceil(size.height)),
                   QImage::Format_ARGB32_Premultiplied);
    // A size Qt cannot allocate, zero included, gives a null image.
    if (picture.isNull())
        return false;
    picture.fill(Qt::transparent);
    {
        // The inner block destroys the painter before the image is saved.
        QPainter painter(&picture);
        ImageCache images;
        QtCanvas canvas(painter, picture.height(), images);
        draw(canvas);
    }
    return picture.save(QString::fromStdString(file.string()), "PNG");
}

} // namespace mewlark::qt
