#include "QtStatusItem.h"

#include "PawIcon.h"

namespace mewlark::qt {

QtStatusItem::QtStatusItem(bool showInTray) : menu_(std::make_unique<QMenu>()) {
    if (!showInTray)
        return;
    tray_.setIcon(pawIcon());
    tray_.setToolTip("Mewlark");
    tray_.setContextMenu(menu_.get());
    QObject::connect(menu_.get(), &QMenu::aboutToShow, [this] {
        if (onWillOpen)
            onWillOpen();
    });
    QObject::connect(&tray_, &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger)
                             popUpMenu(QCursor::pos());
                     });
    tray_.show();
}

void QtStatusItem::setMenu(std::vector<MenuItem> items) {
    items_ = std::move(items);
    menu_->clear();
    fill(*menu_, items_);
}

void QtStatusItem::fill(QMenu& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu.addSeparator();
            continue;
        }
        const QString title = QString::fromStdString(item.title);
        if (!item.submenu.empty()) {
            fill(*menu.addMenu(title), item.submenu);
            continue;
        }
        QAction* action = menu.addAction(title);
        action->setEnabled(bool(item.action));
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        if (!item.key.empty())
            action->setShortcut(QKeySequence(QString::fromStdString(item.key)));
        if (item.action)
            QObject::connect(action, &QAction::triggered, item.action);
    }
}

void QtStatusItem::popUpMenu(QPoint at) {
    menu_->popup(at);
}

} // namespace mewlark::qt
