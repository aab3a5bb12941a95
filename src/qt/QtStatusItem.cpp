#include "QtStatusItem.h"

#include "PawIcon.h"

#include <cstdio>

namespace mewlark::qt {

QtStatusItem::QtStatusItem(bool showInTray) : menu_(std::make_unique<QMenu>()) {
    QObject::connect(menu_.get(), &QMenu::aboutToShow, [this] {
        if (onWillOpen)
            onWillOpen();
    });
    if (!showInTray)
        return;
    tray_.setIcon(pawIcon());
    tray_.setToolTip("Mewlark");
    tray_.setContextMenu(menu_.get());
    QObject::connect(&tray_, &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger)
                             popUpMenu(QCursor::pos());
                     });
    tray_.show();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        std::fprintf(stderr, "mewlark: no system tray is running; open Mewlark's menu with a "
                             "right click on the pet\n");
}

void QtStatusItem::setMenu(std::vector<MenuItem> items) {
    items_ = std::move(items);
    menu_->clear();
    // Submenus belong to the menu as children, which clearing its actions leaves in place.
    for (QMenu* old : menu_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    fill(*menu_, items_);
}

void QtStatusItem::retitle(std::size_t index, const std::string& title) {
    const QList<QAction*> actions = menu_->actions();
    if (index < std::size_t(actions.size()))
        actions[qsizetype(index)]->setText(QString::fromStdString(title));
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
            fill(*submenu, item.submenu);
            action = submenu->menuAction();
        }
        action->setEnabled(item.enabled);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        if (!item.key.empty())
            action->setShortcut(QKeySequence("Ctrl+" + QString::fromStdString(item.key).toUpper()));
        // Commands rebuild the menu; queued, they run once the menu is done with the action.
        if (item.action)
            QObject::connect(action, &QAction::triggered, menu_.get(), item.action,
                             Qt::QueuedConnection);
    }
}

void QtStatusItem::popUpMenu(QPoint at) {
    menu_->popup(at);
}

} // namespace mewlark::qt
