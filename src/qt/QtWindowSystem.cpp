/*
 * Builds the windows and ties each one to state they share: the stacking order, whether a
 * compositor runs, and the first overlay. A new window is shaped to its drawn pixels if no
 * compositor runs, and a later change goes to the windows in the stacking. The caller owns the
 * window, but its callbacks capture this system, which has to outlive it.
 */
#include "QtWindowSystem.h"

#include "QtOverlayWindow.h"

#include <QWindow>
#include <cstdio>

namespace mewlark::qt {

namespace {

void tellWhatIsLeftOut(bool composited) {
    if (composited)
        std::fprintf(stderr, "mewlark: a compositor is running: soft edges and snow are back\n");
    else
        std::fprintf(stderr, "mewlark: no compositor is running: the pet, the props and the "
                             "laser dot show with hard edges instead of soft ones, without "
                             "shadows or fading, and no snow falls\n");
}

} // namespace

QtWindowSystem::QtWindowSystem(bool honoursInputRegions)
    : honoursInputRegions_(honoursInputRegions) {
    if (!compositing_.running())
        tellWhatIsLeftOut(false);
    compositing_.onChange = [this](bool running) {
        tellWhatIsLeftOut(running);
        stacking_.forEach([running](QtWindow& window) { window.setShaped(!running); });
    };
}

std::unique_ptr<Window> QtWindowSystem::createWindow(WindowLevel level, WindowContent& content) {
    std::unique_ptr<QtWindow> window;
    if (level == WindowLevel::overlay) {
        auto overlay = std::make_unique<QtOverlayWindow>(level, content);
        overlay->firstPicture = &firstPicture_;
        window = std::move(overlay);
    } else {
        window = std::make_unique<OwnPictureWindow>(level, content);
        firstPicture_.watch(*window);
    }
    QtWindow* created = window.get();
    created->setShaped(!compositing_.running());
    stacking_.add(*created, level);
    // Emitted from QObject's destructor, when the QtWindow part is already gone: the pointer is
    // good only for identifying the window here. Clearing firstOverlay_ lets the next overlay
    // created take its place.
    QObject::connect(created, &QObject::destroyed, [this, created] {
        stacking_.remove(*created);
        if (created == firstOverlay_)
            firstOverlay_ = nullptr;
    });
    created->onRaised = [this, level] { stacking_.raisedAt(level); };
    if (level == WindowLevel::overlay && !firstOverlay_)
        firstOverlay_ = created;
    if (level == WindowLevel::pet) {
        // Copied now, so a handler set on the system later does not reach this window.
        created->onContextMenu = onContextMenu;
        // The window manager itself then keeps the pet above the props, however they get raised.
        if (firstOverlay_)
            created->windowHandle()->setTransientParent(firstOverlay_->windowHandle());
    }
    return window;
}

} // namespace mewlark::qt
