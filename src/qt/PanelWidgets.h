#pragma once

#include "care/panel/NeedBar.h"
#include "care/panel/PanelParts.h"
#include "platform/Image.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

namespace mewlark::qt {

QColor inkColour(Ink ink, const QPalette& palette);
void showText(QLabel& label, const PanelText& text);
void showButton(QAbstractButton& button, const PanelButton& model);
// A button just wide enough for its title, narrower than the style's usual dialog buttons.
void fitToTitle(QAbstractButton& button);
// Runs a copy of the press, so the content that held it may be replaced while it runs.
void run(std::function<void()> press);

// A picture scaled to fit its square, nearest-neighbour so pixel art stays crisp.
class PixelPicture : public QWidget {
  public:
    explicit PixelPicture(int side);
    void setImage(const Image* image);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QImage image_;
    std::uint64_t serial_ = 0;
};

// A need: label, capsule bar and percentage.
class NeedBarRow : public QWidget {
  public:
    NeedBarRow();
    void setBar(const NeedBar& bar);

  private:
    class Capsule;
    QLabel* label_;
    Capsule* capsule_;
    QLabel* percent_;
};

// A thin purple progress bar for saving towards an extra.
class SavingBar : public QProgressBar {
  public:
    SavingBar();
    void setProgress(double progress); // 0 to 1
};

// A box with a rounded, lightly tinted background.
class TintedBox : public QFrame {
  public:
    TintedBox(Ink ink, double opacity, double radius);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Ink ink_;
    double opacity_;
    double radius_;
};

QFrame* divider();
// A vertical stack with no margins, laid out on the owner when one is given.
QVBoxLayout* stack(int spacing, QWidget* owner = nullptr);

} // namespace mewlark::qt
