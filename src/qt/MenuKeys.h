#pragma once

#include <QMenu>
#include <QObject>

namespace mewlark::qt {

// Makes the key equivalents of a menu's entries work while that menu or one of its submenus is
// open. Qt matches shortcuts only for a focused window, and a tray program never has one.
class MenuKeys : public QObject {
  public:
    explicit MenuKeys(QMenu& root) : root_(root) {}
    // Watches a menu (the root or one of its submenus) for key presses.
    void watch(QMenu& menu) { menu.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QMenu& root_;
};

} // namespace mewlark::qt
