/*
 * Turns the panel's models into Qt widgets: texts and buttons are copied onto labels and buttons,
 * while bars, pictures and boxes are drawn. The setters of the painted widgets store a copy and
 * ask for a repaint, and the paint event works from that copy later. Texts, bars and boxes all get
 * their colours through inkColour, which needs a palette for the inks that have no fixed colour.
 */
#include "PanelWidgets.h"

#include "QtCanvas.h"
#include "care/panel/CarePanelContent.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace mewlark::qt {

namespace {

QColor qtColour(Color c, double alpha = 1) {
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a * alpha));
}

// Counts code points beyond the Basic Multilingual Plane, plus the emoji variation selector and
// the zero-width joiner, so that a joined sequence of them stays in one span.
bool isEmoji(char32_t c) {
    return c > 0xFFFF || c == 0xFE0F || c == 0x200D;
}

// Text mixing words and emoji: the words keep the label's font and the emoji, set in their own
// spans, come out in colour.
QString withColourEmoji(const QString& text) {
    // A span opens or closes only where the kind changes: two letters followed by two emoji give
    // the bare letters, then one span around both emoji.
    QString html;
    bool inEmoji = false;
    for (char32_t c : text.toUcs4()) {
        if (isEmoji(c) != inEmoji) {
            html += inEmoji ? "</span>" : "<span style=\"font-family: 'Noto Color Emoji'\">";
            inEmoji = !inEmoji;
        }
        // Escaped, since the label reads the result as HTML, where a less-than sign could start a
        // tag.
        html += QString::fromUcs4(&c, 1).toHtmlEscaped();
    }
    if (inEmoji)
        html += "</span>";
    // Keeps runs of spaces, which HTML would collapse.
    return "<span style=\"white-space: pre\">" + html + "</span>";
}

} // namespace

QColor inkColour(Ink ink, const QPalette& palette) {
    if (auto fixed = fixedColour(ink))
        return qtColour(*fixed);
    return ink == Ink::secondary ? palette.color(QPalette::PlaceholderText)
                                 : palette.color(QPalette::WindowText);
}

void showText(QLabel& label, const PanelText& text) {
    QString string = QString::fromStdString(text.text);
    const auto codePoints = string.toUcs4();
    // True for an empty text too, which then stays plain.
    const bool emoji = std::ranges::all_of(codePoints, isEmoji);
    const bool mixed = !emoji && std::ranges::any_of(codePoints, isEmoji);
    label.setTextFormat(mixed ? Qt::RichText : Qt::PlainText);
    label.setFont(QtCanvas::qtFont(text.font, emoji ? string : QString()));
    if (mixed)
        string = withColourEmoji(string);
    if (label.text() != string)
        label.setText(string);
    QPalette palette = label.palette();
    // The ink is resolved against the parent's palette, since the label's own WindowText holds the
    // colour set by the previous call.
    palette.setColor(
        QPalette::WindowText,
        inkColour(text.ink, label.parentWidget() ? label.parentWidget()->palette() : QPalette()));
    label.setPalette(palette);
}

void showButton(QAbstractButton& button, const PanelButton& model) {
    button.setText(QString::fromStdString(model.title));
    button.setAccessibleName(
        QString::fromStdString(model.accessibleName.empty() ? model.title : model.accessibleName));
    button.setEnabled(model.enabled);
}

void fitToTitle(QAbstractButton& button) {
    // With a 4-pixel space, a 30-pixel title gives 30 + 2 * 4 + 12 = 50 pixels.
    const int padding = 2 * button.fontMetrics().horizontalAdvance(' ') + 12;
    button.setFixedWidth(button.fontMetrics().horizontalAdvance(button.text()) + padding);
}

void run(std::function<void()> press) {
    if (press)
        press();
}

PixelPicture::PixelPicture(int side) {
    setFixedSize(side, side);
}

// Null hides the picture but keeps the last one, so showing the same serial again needs no new
// conversion.
void PixelPicture::setImage(const Image* image) {
    setVisible(image != nullptr);
    if (!image || image->serial() == serial_)
        return;
    serial_ = image->serial();
    // This QImage constructor only wraps the given bytes, so the copy frees the widget from the
    // lifetime of the Image.
    image_ = QImage(image->rgba().data(), image->width(), image->height(), image->width() * 4,
                    QImage::Format_RGBA8888)
                 .copy();
    update();
}

void PixelPicture::paintEvent(QPaintEvent*) {
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A 32 by 16 image in a 64-pixel square is drawn 64 by 32 at (0, 16).
    QSizeF fitted = QSizeF(image_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QPointF corner((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
    painter.drawImage(QRectF(corner, fitted), image_);
}

class NeedBarRow::Capsule : public QWidget {
  public:
    Capsule() { setFixedHeight(int(tuning::CarePanelLayout::needBarHeight)); }
    void setBar(const NeedBar& bar) {
        bar_ = bar;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const double radius = height() / 2.0;
        QColor track = inkColour(Ink::secondary, palette());
        track.setAlphaF(float(tuning::CarePanelLayout::needTrackOpacity));
        painter.setBrush(track);
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        painter.setBrush(inkColour(bar_.fillInk(), palette()));
        // Drawn over the track; the width is worked out at each paint, so the fill follows a
        // resize.
        painter.drawRoundedRect(QRectF(0, 0, bar_.fillWidth(width()), height()), radius, radius);
    }

  private:
    NeedBar bar_;
};

NeedBarRow::NeedBarRow() : label_(new QLabel), capsule_(new Capsule), percent_(new QLabel) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(tuning::CarePanelLayout::needRowSpacing));
    // Fixed widths on both sides make the capsules line up in rows of equal width.
    label_->setFixedWidth(int(tuning::CarePanelLayout::needLabelWidth));
    percent_->setFixedWidth(int(tuning::CarePanelLayout::needPercentWidth));
    percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(label_);
    row->addWidget(capsule_, 1, Qt::AlignVCenter);
    row->addWidget(percent_);
}

void NeedBarRow::setBar(const NeedBar& bar) {
    showText(*label_, {bar.label, NeedBar::labelFont});
    showText(*percent_, {bar.percent(), NeedBar::percentFont});
    capsule_->setBar(bar);
    setAccessibleName(QString::fromStdString(bar.label + " " + bar.percent()));
}

SavingBar::SavingBar() {
    setRange(0, 1000);
    setTextVisible(false);
    setFixedHeight(6);
    const QColor purple = inkColour(Ink::purple, palette());
    setStyleSheet(QString("QProgressBar { border: none; border-radius: 3px; background: "
                          "rgba(128,128,128,40); } QProgressBar::chunk { border-radius: 3px; "
                          "background: %1; }")
                      .arg(purple.name()));
}

void SavingBar::setProgress(double progress) {
    // Out-of-range progress is clamped, and adding 0.5 rounds to the nearest step: 0.3337 becomes
    // 334, 1.2 becomes 1000.
    setValue(int(std::clamp(progress, 0.0, 1.0) * 1000 + 0.5));
}

TintedBox::TintedBox(Ink ink, double opacity, double radius)
    : ink_(ink), opacity_(opacity), radius_(radius) {}

void TintedBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor fill = inkColour(ink_, palette());
    // Replaces the ink's own alpha rather than scaling it.
    fill.setAlphaF(float(opacity_));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), radius_, radius_);
}

// Without an owner, the caller must put the layout into a widget or another layout, which then
// owns it.
QVBoxLayout* stack(int spacing, QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace mewlark::qt
