// Draws the paw icon as a PNG: pawicon <size> <output.png>
#include "PawIcon.h"

#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pawicon <size> <output.png>\n");
        return 2;
    }
    bool ok = false;
    const int size = QString(argv[1]).toInt(&ok);
    // toInt clears ok unless the whole text is a number, so 64px is refused just as 0 and 1025
    // are.
    if (!ok || size < 1 || size > 1024) {
        std::fprintf(stderr, "pawicon: bad size %s\n", argv[1]);
        return 2;
    }
    // Exit status 1 means a failed write, 2 bad arguments.
    if (!mewlark::qt::pawImage(size).save(argv[2], "PNG")) {
        std::fprintf(stderr, "pawicon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
