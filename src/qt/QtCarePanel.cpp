/*
 * Builds the care panel's widgets once, in the constructor, and from then on only refreshes them:
 * setContent stores a whole new content and render copies it into the labels, bars, buttons and
 * rows. Clicks travel the other way, through callbacks looked up in the stored content at the
 * moment of the click, so the newest content decides what they do. The constructor's helpers
 * (header, goalStrip, tabs, statistics) also create widgets that render uses without a null check,
 * so all of them must have run before the first setContent.
 */
#include "QtCarePanel.h"

#include "PanelRows.h"
#include "ScreenSpace.h"
#include "SymbolIcons.h"
#include "X11Hints.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>

namespace mewlark::qt {

namespace {

namespace sizes = tuning::CarePanelLayout;

// The filled pink laser button and the two-segment switch; everything else keeps the desktop's
// own look.
QString panelStyle(const QPalette& palette) {
    const QColor pink = inkColour(Ink::pink, palette);
    QColor faded = pink;
    faded.setAlphaF(0.4f);
    // HexArgb keeps the alpha in the colour's name. The default format drops it, and the disabled
    // button would look as solid as the enabled one.
    return QString("QPushButton#laser { background: %1; color: white; border: none; "
                   "border-radius: 8px; padding: 6px 12px; font-weight: 600; font-size: 14px; }"
                   "QPushButton#laser:disabled { background: %2; }"
                   "QPushButton#laser:focus { border: 2px solid palette(highlight); }"
                   "QPushButton#firstSegment, QPushButton#lastSegment { padding: 3px; "
                   "border: 1px solid palette(mid); background: palette(button); }"
                   "QPushButton#firstSegment { border-top-left-radius: 6px; "
                   "border-bottom-left-radius: 6px; }"
                   "QPushButton#lastSegment { border-left: none; border-top-right-radius: 6px; "
                   "border-bottom-right-radius: 6px; }"
                   "QPushButton#firstSegment:checked, QPushButton#lastSegment:checked { "
                   "background: palette(highlight); color: palette(highlighted-text); }")
        .arg(pink.name(QColor::HexArgb), faded.name(QColor::HexArgb));
}

QLabel* wrapping() {
    auto* label = new QLabel;
    label->setWordWrap(true);
    return label;
}

} // namespace

QtCarePanel::QtCarePanel()
    : picture_(new PixelPicture(int(sizes::imageSide))), name_(new QLabel), mood_(wrapping()),
      balance_(new QLabel), balanceLabel_(new QLabel), laser_(new QPushButton),
      tiredHint_(wrapping()), message_(wrapping()), saveWarning_(wrapping()),
      segments_(new QButtonGroup(this)), pages_(new QStackedWidget) {
    // A title and a close box only, like a utility panel.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStyleSheet(panelStyle(palette()));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(int(sizes::padding), int(sizes::padding), int(sizes::padding),
                             int(sizes::padding));
    root->setSpacing(int(sizes::spacing));
    // The window takes the height of what it shows, at the panel's width.
    root->setSizeConstraint(QLayout::SetFixedSize);
    // In a vertical layout a strut sets the least width. The side margins come on top of it, so
    // both paddings are taken off first.
    root->addStrut(int(sizes::width - 2 * sizes::padding));
    // The helper layouts have no parent while they are filled. Adding them here gives their
    // widgets to the panel, which then owns and deletes them.
    root->addLayout(header());
    auto* needs = stack(int(sizes::needSpacing));
    // A row's place in needs_ is its index into content_.needs, so the content must supply at
    // least three needs.
    for (int i = 0; i < 3; ++i) {
        needs_.push_back(new NeedBarRow);
        needs->addWidget(needs_.back());
    }
    root->addLayout(needs);
    laser_->setObjectName("laser");
    laser_->setMinimumHeight(32);
    QObject::connect(laser_, &QPushButton::clicked, [this] { run(content_.laser.press); });
    root->addWidget(laser_);
    root->addWidget(tiredHint_);
    root->addWidget(message_);
    root->addWidget(saveWarning_);
    root->addWidget(goalStrip());
    root->addWidget(tabs());
    root->addWidget(pages_);
    root->addWidget(divider());
    root->addLayout(statistics());
    // Asking for the id forces the native window into being before the panel is shown, so the
    // hints below have a window to apply to.
    winId();
    X11Hints::floatOnAllWorkspaces(*this);
}

QLayout* QtCarePanel::header() {
    auto* row = new QHBoxLayout;
    row->setSpacing(int(sizes::headerSpacing));
    row->addWidget(picture_);
    auto* names = stack(int(sizes::nameSpacing));
    names->addWidget(name_);
    names->addWidget(mood_);
    row->addLayout(names, 1);
    auto* points = stack(0);
    balance_->setAlignment(Qt::AlignRight);
    balanceLabel_->setAlignment(Qt::AlignRight);
    points->addWidget(balance_);
    points->addWidget(balanceLabel_);
    row->addLayout(points);
    return row;
}

QWidget* QtCarePanel::goalStrip() {
    // The labels and bar all live inside this box, so hiding it hides the whole strip.
    goal_ = new TintedBox(Ink::purple, sizes::goalFillOpacity, sizes::goalCornerRadius);
    goalTitle_ = new QLabel;
    goalRemaining_ = new QLabel;
    goalBar_ = new SavingBar;
    goalPoints_ = new QLabel;
    auto* strip = stack(int(sizes::goalSpacing), goal_);
    strip->setContentsMargins(int(sizes::goalPadding), int(sizes::goalPadding),
                              int(sizes::goalPadding), int(sizes::goalPadding));
    auto* line = new QHBoxLayout;
    line->addWidget(goalTitle_);
    line->addStretch(1);
    line->addWidget(goalRemaining_);
    strip->addLayout(line);
    strip->addWidget(goalBar_);
    strip->addWidget(goalPoints_);
    return goal_;
}

QWidget* QtCarePanel::tabs() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int tab = 0; tab < 2; ++tab) {
        auto* segment = new QPushButton;
        segment->setCheckable(true);
        segment->setObjectName(tab == 0 ? "firstSegment" : "lastSegment");
        // The button's id, 0 or 1, is also the page's index in pages_, the index into tabTitles
        // and the value of content_.tab. The pages below must be added in the same order.
        segments_->addButton(segment, tab);
        row->addWidget(segment, 1);
    }
    // idClicked comes from clicks, not from the setChecked in render, so a refresh does not call
    // selectTab again. The callback is copied first because it may lead to setContent, which
    // replaces the stored one while it runs. The page itself turns only when render runs with the
    // new tab.
    QObject::connect(segments_, &QButtonGroup::idClicked, [this](int tab) {
        if (auto select = content_.selectTab)
            select(tab);
    });

    auto* food = new QWidget;
    foodList_ = stack(int(sizes::foodSpacing), food);
    // Keeps the rows at the top, and must stay the last item: renderRows inserts just before it.
    foodList_->addStretch(1);
    pages_->addWidget(food);

    auto* extras = new QWidget;
    extrasList_ = stack(int(sizes::extrasSpacing), extras);
    extrasList_->setContentsMargins(0, 0, int(sizes::extrasTrailingPadding), 0);
    extrasHint_ = wrapping();
    extrasList_->addWidget(extrasHint_);
    extrasList_->addStretch(1);
    auto* scroll = new QScrollArea;
    // The layout has to be on the widget before this call, or the scroll area would not show it.
    // Being resizable, the widget then grows as rows are added.
    scroll->setWidget(extras);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A bar that came and went would change the width left for the rows.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pages_->addWidget(scroll);
    // A fixed height keeps the window from changing size with the length of either list.
    pages_->setFixedHeight(int(sizes::tabBoxHeight));
    return bar;
}

QLayout* QtCarePanel::statistics() {
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            row->addStretch(1);
        statistics_.push_back(new QLabel);
        row->addWidget(statistics_.back());
    }
    return row;
}

void QtCarePanel::setContent(CarePanelContent content) {
    content_ = std::move(content);
    render();
}

// Brings a list to count rows and refreshes each of them. Going from 5 to 3 drops the rows at 4
// and 3; the remaining ones keep their indexes.
template <typename Row>
void QtCarePanel::renderRows(std::vector<Row*>& rows, QVBoxLayout& layout, std::size_t count) {
    // Rows are only made or dropped when the list's length changes (the festive foods), never
    // from inside a row's own press.
    while (rows.size() > count) {
        // The row itself lives until control is back in the event loop, but leaves the vector at
        // once, so the loop at the end skips it.
        rows.back()->deleteLater();
        rows.pop_back();
    }
    while (rows.size() < count) {
        rows.push_back(new Row(content_, rows.size()));
        // Just before the closing stretch. The extras start with hint and stretch, a count of 2,
        // so the first row goes in at 1, the next at 2.
        layout.insertWidget(layout.count() - 1, rows.back());
    }
    for (Row* row : rows)
        row->render();
}

void QtCarePanel::render() {
    setWindowTitle(QString::fromStdString(content_.title));
    picture_->setImage(content_.idleImage);
    showText(*name_, content_.name);
    showText(*mood_, content_.mood);
    showText(*balance_, content_.balance);
    showText(*balanceLabel_, content_.balanceLabel);
    for (std::size_t i = 0; i < needs_.size(); ++i)
        needs_[i]->setBar(content_.needs[i]);
    showButton(*laser_, content_.laser);
    laser_->setIcon(symbolIcon(content_.laserSymbol, Qt::white));
    // A hidden label takes no room in the layout, so the window shrinks with it. Its old text
    // stays, unseen, until there is a new one.
    tiredHint_->setVisible(content_.tiredHint.has_value());
    if (content_.tiredHint)
        showText(*tiredHint_, *content_.tiredHint);
    message_->setVisible(content_.message.has_value());
    if (content_.message)
        showText(*message_, *content_.message);
    saveWarning_->setVisible(content_.saveWarning.has_value());
    if (content_.saveWarning)
        showText(*saveWarning_, *content_.saveWarning);
    renderGoal();
    for (int tab = 0; tab < 2; ++tab)
        segments_->button(tab)->setText(QString::fromStdString(content_.tabTitles[tab]));
    // The group is exclusive, so checking one segment unchecks the other.
    segments_->button(content_.tab)->setChecked(true);
    pages_->setCurrentIndex(content_.tab);
    renderRows(foodRows_, *foodList_, content_.foods.size());
    showText(*extrasHint_, content_.extras.hint);
    renderRows(extraRows_, *extrasList_, content_.extras.rows.size());
    for (std::size_t i = 0; i < statistics_.size(); ++i)
        showText(*statistics_[i], content_.statistics[i]);
}

void QtCarePanel::renderGoal() {
    goal_->setVisible(content_.goal.has_value());
    // Without a goal the labels keep their old texts inside the hidden box.
    if (!content_.goal)
        return;
    showText(*goalTitle_, content_.goal->title);
    showText(*goalRemaining_, content_.goal->remaining);
    goalBar_->setProgress(content_.goal->progress);
    showText(*goalPoints_, content_.goal->points);
}

void QtCarePanel::centre() {
    // The size must follow the current content before the frame is read. A frame of 300 x 500 on a
    // free area of 1920 x 1040 from (0, 0) lands at (810, 270). Without a screen the panel stays
    // where it is.
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

Rect QtCarePanel::frame() const {
    // Includes the title bar and borders, unlike geometry().
    return ScreenSpace::current().toCore(QRectF(frameGeometry()));
}

void QtCarePanel::present() {
    // Raising and activating come after showing, since they act on a visible window. Activation
    // asks for the keyboard, which Escape needs.
    show();
    raise();
    activateWindow();
}

void QtCarePanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Hiding keeps the widgets and content, so present can bring the same panel back.
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace mewlark::qt
