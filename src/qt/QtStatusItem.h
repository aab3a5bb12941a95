#pragma once

#include "platform/StatusItem.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <memory>

namespace mewlark::qt {

// The tray icon and its menu, which also opens by a right click on the pet. The icon is created
// even when no tray is running yet: it docks by itself when one appears.
class QtStatusItem : public StatusItem {
  public:
    // Without a tray (the hat preview) the menu is kept but never shown.
    explicit QtStatusItem(bool showInTray);
    void setMenu(std::vector<MenuItem> items) override;
    void retitle(std::size_t index, const std::string& title) override;
    void popUpMenu(QPoint at);

  private:
    void fill(QMenu& menu, const std::vector<MenuItem>& items);
    std::vector<MenuItem> items_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon tray_;
};

} // namespace mewlark::qt
