#include "pet/CatView.h"

namespace mewlark {

void CatView::draw(Canvas& canvas, Size bounds) {
    if (!cat)
        return;
    const Image* image = cat->pack()->sprites[cat->pose];
    if (!image)
        return;
    const double s = cat->settings.size();
    const double w = image->width() * s;
    const double h = image->height() * s;
    canvas.drawImage(*image, {{bounds.width / 2 - w / 2, basePad + cat->lift}, {w, h}});
}

void CatView::mouseDown(Point) {
    if (onDown)
        onDown();
}

void CatView::mouseDragged(Point) {
    if (onDrag)
        onDrag();
}

void CatView::mouseUp(Point) {
    if (onUp)
        onUp();
}

} // namespace mewlark
