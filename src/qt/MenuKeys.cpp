/*
 * Turns a key press in a watched menu into the root menu's entry with that shortcut; only the
 * root's direct entries are compared.
 */
#include "MenuKeys.h"

#include <QKeyEvent>

namespace mewlark::qt {

bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(press->keyCombination());
    for (QAction* action : root_.actions()) {
        if (action->shortcut().isEmpty() || action->shortcut() != pressed)
            continue;
        if (action->isEnabled()) {
            for (QMenu* submenu : root_.findChildren<QMenu*>())
                submenu->close();
            root_.close();
            action->trigger();
        }
        // A disabled entry uses up its key too, so the open menu never sees it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mewlark::qt
