/*
 * Lays out the rows of the care panel once, in their constructors, and refills them from the
 * content at each render. A row holds no data of its own, just a reference to the shared content
 * and its index there, so the content must outlive it. The constructors leave labels and buttons
 * blank, so render must run before a row has anything to show.
 */
#include "PanelRows.h"

#include "QtCanvas.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace mewlark::qt {

QtFoodRow::QtFoodRow(const CarePanelContent& content, std::size_t index)
    : content_(content), index_(index), emoji_(new QLabel), name_(new QLabel), effects_(new QLabel),
      stock_(new QLabel), feed_(new QPushButton), buy_(new QPushButton) {
    // The widgets are made without a parent; adding them to a layout installed on this row,
    // directly or through a nested one, makes the row own them.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(tuning::CarePanelLayout::foodRowSpacing));
    auto* text = stack(0);
    text->addWidget(name_);
    text->addWidget(effects_);
    stock_->setFixedWidth(int(tuning::CarePanelLayout::stockWidth));
    stock_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(emoji_);
    row->addLayout(text);
    row->addStretch(1);
    row->addWidget(stock_);
    row->addWidget(feed_);
    row->addWidget(buy_);
    // The press is looked up at the click, not at the render, and a click on a row past the end of
    // a list that has since shrunk does nothing.
    QObject::connect(feed_, &QPushButton::clicked, [this] {
        if (index_ < content_.foods.size())
            run(content_.foods[index_].feed.press);
    });
    QObject::connect(buy_, &QPushButton::clicked, [this] {
        if (index_ < content_.foods.size())
            run(content_.foods[index_].buy.press);
    });
}

// The index must be within the foods: at() throws std::out_of_range otherwise, unlike the click
// handlers, which skip it.
void QtFoodRow::render() {
    const FoodRow& food = content_.foods.at(index_);
    showText(*emoji_, food.emoji);
    showText(*name_, food.name);
    showText(*effects_, food.effects);
    showText(*stock_, food.stock);
    showButton(*feed_, food.feed);
    showButton(*buy_, food.buy);
    // Measured last, since the width comes from the title just set.
    fitToTitle(*feed_);
    fitToTitle(*buy_);
}

QtExtraRow::QtExtraRow(const CarePanelContent& content, std::size_t index)
    : content_(content), index_(index), emoji_(new QLabel), name_(new QLabel), status_(new QLabel),
      blurb_(new QLabel), progress_(new SavingBar), buttons_(new QWidget), goal_(new QPushButton),
      unlock_(new QPushButton) {
    auto* outer = stack(int(tuning::CarePanelLayout::extrasSpacing));
    setLayout(outer);
    auto* row = new QHBoxLayout;
    row->setSpacing(int(tuning::CarePanelLayout::extraRowSpacing));
    row->addWidget(emoji_, 0, Qt::AlignTop);
    auto* text = stack(int(tuning::CarePanelLayout::extraTextSpacing));
    auto* title = new QHBoxLayout;
    title->addWidget(name_);
    title->addStretch(1);
    title->addWidget(status_);
    text->addLayout(title);
    blurb_->setWordWrap(true);
    text->addWidget(blurb_);
    text->addWidget(progress_);
    // One holder for both buttons lets render hide them together once the extra is unlocked.
    auto* buttons = new QHBoxLayout(buttons_);
    buttons->setContentsMargins(0, 0, 0, 0);
    goal_->setFlat(true);
    goal_->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(goal_);
    buttons->addStretch(1);
    buttons->addWidget(unlock_);
    text->addWidget(buttons_);
    row->addLayout(text, 1);
    outer->addLayout(row);
    outer->addWidget(divider());
    QObject::connect(goal_, &QPushButton::clicked, [this] {
        if (index_ < content_.extras.rows.size())
            run(content_.extras.rows[index_].goal.press);
    });
    QObject::connect(unlock_, &QPushButton::clicked, [this] {
        if (index_ < content_.extras.rows.size())
            run(content_.extras.rows[index_].unlock.press);
    });
}

void QtExtraRow::render() {
    const ExtraRow& extra = content_.extras.rows.at(index_);
    showText(*emoji_, extra.emoji);
    showText(*name_, extra.name);
    showText(*status_, extra.status);
    showText(*blurb_, extra.blurb);
    progress_->setVisible(!extra.unlocked);
    buttons_->setVisible(!extra.unlocked);
    progress_->setProgress(extra.progress);
    showButton(*goal_, extra.goal);
    // The font is picked for the title now shown and set before fitToTitle, which measures with
    // it.
    goal_->setFont(QtCanvas::qtFont(ExtraRow::goalFont, goal_->text()));
    fitToTitle(*goal_);
    showButton(*unlock_, extra.unlock);
    fitToTitle(*unlock_);
}

} // namespace mewlark::qt
