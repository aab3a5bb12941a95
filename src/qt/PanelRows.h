#pragma once

#include "PanelWidgets.h"
#include "care/panel/CarePanelContent.h"

#include <QPushButton>

namespace mewlark::qt {

// One food of the panel's shop. Its buttons run the presses of the content row it last showed.
class QtFoodRow : public QWidget {
  public:
    explicit QtFoodRow(const CarePanelContent& content, std::size_t index);
    void render();

  private:
    const CarePanelContent& content_;
    const std::size_t index_;
    QLabel* emoji_;
    QLabel* name_;
    QLabel* effects_;
    QLabel* stock_;
    QPushButton* feed_;
    QPushButton* buy_;
};

// One extra of the panel's goals, followed by a divider.
class QtExtraRow : public QWidget {
  public:
    explicit QtExtraRow(const CarePanelContent& content, std::size_t index);
    void render();

  private:
    const CarePanelContent& content_;
    const std::size_t index_;
    QLabel* emoji_;
    QLabel* name_;
    QLabel* status_;
    QLabel* blurb_;
    SavingBar* progress_;
    QWidget* buttons_;
    QPushButton* goal_;
    QPushButton* unlock_;
};

} // namespace mewlark::qt
