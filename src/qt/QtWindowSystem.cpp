#include "QtWindowSystem.h"

#include "QtOverlayWindow.h"

#include <QWindow>

namespace mewlark::qt {

std::unique_ptr<Window> QtWindowSystem::createWindow(WindowLevel level, WindowContent& content) {
    std::unique_ptr<QtWindow> window;
    if (level == WindowLevel::overlay)
        window = std::make_unique<QtOverlayWindow>(level, content);
    else
        window = std::make_unique<QtWindow>(level, content);
    QtWindow* created = window.get();
    stacking_.add(*created, level);
    QObject::connect(created, &QObject::destroyed, [this, created] {
        stacking_.remove(*created);
        if (created == firstOverlay_)
            firstOverlay_ = nullptr;
    });
    created->onRaised = [this, level] { stacking_.raisedAt(level); };
    if (level == WindowLevel::overlay && !firstOverlay_)
        firstOverlay_ = created;
    if (level == WindowLevel::pet) {
        created->onContextMenu = onContextMenu;
        // The window manager itself then keeps the pet above the props, however they get raised.
        if (firstOverlay_)
            created->windowHandle()->setTransientParent(firstOverlay_->windowHandle());
    }
    return window;
}

} // namespace mewlark::qt
