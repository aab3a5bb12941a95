/*
 * Keeps one QMenu for the whole lifetime and refills it from the core's list of items. A new list
 * first waits in pending_ and is moved into the menu at once when the menu is closed, or after it
 * hides when it is open. The tray icon and popUpMenu show this same menu, so both see the same
 * entries.
 */
#include "QtStatusItem.h"

#include "PawIcon.h"
#include "SymbolIcons.h"
#include "platform/DebugLog.h"

#include <cstdio>

namespace mewlark::qt {

QtStatusItem::QtStatusItem() : menu_(std::make_unique<QMenu>()), keys_(*menu_) {
    keys_.watch(*menu_);
    QObject::connect(menu_.get(), &QMenu::aboutToShow, [this] {
        // The menu is not visible yet, so a setMenu made in this callback takes effect at once and
        // the log line describes the new entries.
        if (onWillOpen)
            onWillOpen();
        if (debugLogEnabled())
            dlog("menu opened: " + describe(*menu_).toStdString());
    });
    // Queued: the menu is done with the chosen entry before it is replaced.
    QObject::connect(
        menu_.get(), &QMenu::aboutToHide, menu_.get(), [this] { showPending(); },
        Qt::QueuedConnection);
}

void QtStatusItem::showInTray() {
    // A second call changes nothing.
    if (tray_)
        return;
    tray_.emplace();
    tray_->setIcon(pawIcon());
    tray_->setToolTip("Mewlark");
    tray_->setContextMenu(menu_.get());
    QObject::connect(&*tray_, &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         // Trigger is a plain click; the context menu set above is opened by Qt
                         // itself.
                         if (reason == QSystemTrayIcon::Trigger)
                             popUpMenu(QCursor::pos());
                     });
    tray_->show();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        std::fprintf(stderr, "mewlark: no system tray is running; open Mewlark's menu with a "
                             "right click on the pet\n");
}

void QtStatusItem::setMenu(std::vector<MenuItem> items) {
    // A list still waiting is replaced, so only the latest one is ever shown.
    pending_ = std::move(items);
    // An open menu keeps what it shows; the new one takes its place once it closes.
    if (!menu_->isVisible())
        showPending();
}

void QtStatusItem::showPending() {
    // Each hide gets here, mostly with nothing waiting.
    if (!pending_)
        return;
    menu_->clear();
    // Submenus belong to the menu as children, which clearing its actions leaves in place.
    for (QMenu* old : menu_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    fill(*menu_, *pending_);
    pending_.reset();
}

void QtStatusItem::fill(QMenu& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu.addSeparator();
            continue;
        }
        const QString title = QString::fromStdString(item.title);
        QAction* action;
        if (item.submenu.empty()) {
            action = menu.addAction(title);
        } else {
            QMenu* submenu = menu.addMenu(title);
            keys_.watch(*submenu);
            // Submenus nest to any depth through this recursion; their own entry is then set up
            // like the others through its menuAction.
            fill(*submenu, item.submenu);
            action = submenu->menuAction();
        }
        if (!item.emoji.empty()) {
            const QString emoji = QString::fromStdString(item.emoji);
            action->setIcon(emojiIcon(emoji));
            // Kept as data too, since describe cannot read the emoji back from the icon.
            action->setData(emoji);
        }
        action->setEnabled(item.enabled);
        // Must come before setChecked, which has no effect on an action that is not checkable.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        // Only the key is put in upper case: "q" becomes "Ctrl+Q".
        if (!item.key.empty())
            action->setShortcut(QKeySequence("Ctrl+" + QString::fromStdString(item.key).toUpper()));
        // Commands rebuild the menu; queued, they run once the menu is done with the action.
        if (item.action)
            QObject::connect(action, &QAction::triggered, menu_.get(), item.action,
                             Qt::QueuedConnection);
    }
}

// A checked "Hat" with the key "h" reads "Hat [x] (Ctrl+H)"; a submenu follows its title in
// braces, as in "Size { Small | Large [x] }".
QString QtStatusItem::describe(const QMenu& menu) {
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        QString entry = action->text();
        if (const QString emoji = action->data().toString(); !emoji.isEmpty())
            entry = emoji + "  " + entry;
        if (action->isChecked())
            entry += " [x]";
        if (!action->shortcut().isEmpty())
            entry += " (" + action->shortcut().toString() + ")";
        if (!action->isEnabled())
            entry += " (disabled)";
        if (const QMenu* submenu = action->menu())
            entry += " { " + describe(*submenu) + " }";
        entries << entry;
    }
    return entries.join(" | ");
}

void QtStatusItem::popUpMenu(QPoint at) {
    menu_->popup(at);
}

} // namespace mewlark::qt
