/*
 * Declares the Qt side of the care panel, a class that is both a QWidget and the CarePanelWindow
 * the core talks to. The core hands over content, places the window and shows or hides it through
 * the interface. The class keeps its own content_ and pointers to its widgets.
 */
#pragma once

#include "PanelWidgets.h"
#include "care/panel/CarePanelWindow.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

namespace mewlark::qt {

// Declaring the row types is enough here, since the panel holds only pointers to them.
class QtFoodRow;
class QtExtraRow;

// The care panel: a floating utility window drawing the core's panel content with widgets.
// Its close box and Escape only hide it.
class QtCarePanel : public QWidget, public CarePanelWindow {
  public:
    QtCarePanel();

    void setContent(CarePanelContent content) override;
    void centre() override;
    void present() override;
    void orderOut() override { hide(); }
    // Answers the interface and hides QWidget's own isVisible; without the qualifier the call
    // would recurse into itself.
    bool isVisible() const override { return QWidget::isVisible(); }
    Rect frame() const override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLayout* header();
    QWidget* goalStrip();
    QWidget* tabs();
    QLayout* statistics();
    void render();
    void renderGoal();
    template <typename Row>
    void renderRows(std::vector<Row*>& rows, QVBoxLayout& layout, std::size_t count);

    CarePanelContent content_;
    // These pointers have no initialisers, so none may be read before the constructor has set it.
    PixelPicture* picture_;
    QLabel* name_;
    QLabel* mood_;
    QLabel* balance_;
    QLabel* balanceLabel_;
    std::vector<NeedBarRow*> needs_;
    QPushButton* laser_;
    QLabel* tiredHint_;
    QLabel* message_;
    QLabel* saveWarning_;
    TintedBox* goal_;
    QLabel* goalTitle_;
    QLabel* goalRemaining_;
    SavingBar* goalBar_;
    QLabel* goalPoints_;
    QButtonGroup* segments_;
    QStackedWidget* pages_;
    QVBoxLayout* foodList_;
    std::vector<QtFoodRow*> foodRows_;
    QLabel* extrasHint_;
    QVBoxLayout* extrasList_;
    std::vector<QtExtraRow*> extraRows_;
    std::vector<QLabel*> statistics_;
};

} // namespace mewlark::qt
