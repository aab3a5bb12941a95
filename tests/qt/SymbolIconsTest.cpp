#include "SymbolIcons.h"

#include <QImage>
#include <gtest/gtest.h>

namespace mewlark::qt {
namespace {

// Pixels of a clear colour, as the cookie's browns and the fish's blues are.
int colouredPixels(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            coloured += pixel.alpha() > 128 && pixel.hsvSaturation() > 60;
        }
    return coloured;
}

TEST(EmojiIcon, IsInColourWhileEnabledAndGreyedWithItsEntry) {
    for (const char* emoji : {"🍪", "🐟"}) {
        const QIcon icon = emojiIcon(QString::fromUtf8(emoji));
        EXPECT_GT(colouredPixels(icon.pixmap(16, QIcon::Normal)), 20) << emoji;
        EXPECT_EQ(colouredPixels(icon.pixmap(16, QIcon::Disabled)), 0) << emoji;
    }
}

} // namespace
} // namespace mewlark::qt
