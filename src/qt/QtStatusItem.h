#pragma once

#include "MenuKeys.h"
#include "platform/StatusItem.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <memory>
#include <optional>

namespace mewlark::qt {

// The tray icon and its menu, which also opens by a right click on the pet. The icon is created
// even when no tray is running yet: it docks by itself when one appears.
class QtStatusItem : public StatusItem {
  public:
    // Until shown in the tray (never for the hat preview), the menu is kept but shown only by
    // popUpMenu.
    QtStatusItem();
    void showInTray();
    void setMenu(std::vector<MenuItem> items) override;
    void popUpMenu(QPoint at);

  private:
    void showPending();
    void fill(QMenu& menu, const std::vector<MenuItem>& items);
    // Every entry as shown, for the debug log.
    static QString describe(const QMenu& menu);
    std::optional<std::vector<MenuItem>> pending_;
    std::unique_ptr<QMenu> menu_;
    MenuKeys keys_;
    std::optional<QSystemTrayIcon> tray_;
};

} // namespace mewlark::qt
