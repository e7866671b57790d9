/*
 * Sets widget palettes and style sheets, shows plain text in labels, converts widget positions to
 * and from character cells through geometry.h, manages radio-button groups, binds Enter to a
 * default button and turns left clicks into callbacks. MakeScrolling and SetTextShowingEnd work as
 * a pair: the first wraps a label in a QScrollArea, the second sets its text and defers FitToText
 * to the event loop. Repeated calls are coalesced through a dynamic property. Canvas keeps a
 * pixmap that Fit resizes to the widget on demand, so a drawing survives repaints and resizes.
 */
#include "platform/widgets.h"

#include "platform/geometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace platform {

void SetBackColor(QWidget* widget, const QColor& color) {
    // Window and Base are both set so that forms and labels as well as entry widgets take the
    // colour; autoFillBackground makes the widget paint it.
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void SetForeColor(QWidget* widget, const QColor& color) {
    // Three roles, so labels (WindowText), edit boxes (Text) and buttons (ButtonText) all show the
    // colour.
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    widget->setPalette(p);
}

void SetTransparent(QWidget* widget) {
    widget->setAutoFillBackground(false);
}

void SetButtonColors(QAbstractButton* button, const QColor& back, const QColor& fore) {
    // A style sheet set again puts the application's font back: the button keeps its own.
    const QFont font = button->font();
    // The border is the back colour darkened by 160 and the disabled text darkened by 140; only
    // QPushButton and its subclasses match these selectors.
    button->setStyleSheet(
        QString("QPushButton { background-color: %1; color: %2; border: 1px "
                "solid %3; padding: 0px; } QPushButton:pressed { border: 2px "
                "inset %3; } QPushButton:disabled { color: %4; }")
            .arg(back.name(), fore.name(), back.darker(160).name(), back.darker(140).name()));
    button->setFont(font);
}

void SetLabelText(QLabel* label, const std::string& text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromStdString(text));
}

std::string LabelText(const QLabel* label) {
    return label->text().toStdString();
}

namespace {
// Dynamic property marking a fitting already queued by SetTextShowingEnd for this label.
constexpr const char* FitPending = "fitPending";

// Sizes a scrolling label to its text and scrolls to the text's end.
void FitToText(QLabel* label) {
    // Works only for a label sitting in a scroll area's viewport, as MakeScrolling places it; any
    // other label is left untouched.
    QWidget* viewport = label->parentWidget();
    auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (!area) return;
    // The label takes the width the view leaves it and the height of its text; the view is
    // measured here, as a hidden window lays out its scroll area only when shown.
    const QRect inner = area->contentsRect();
    QScrollBar* bar = area->verticalScrollBar();
    int width = inner.width();
    int height = label->heightForWidth(width);
    // If the text at full width is taller than the view, the scroll bar will show, so the width
    // loses the bar's hinted width and the height is measured again at that narrower width.
    if (height > inner.height()) {
        width -= bar->sizeHint().width();
        height = label->heightForWidth(width);
    }
    // Never shorter than the view, so a short text gives a scroll range of 0.
    label->resize(width, std::max(height, inner.height()));
    bar->setRange(0, label->height() - inner.height());
    bar->setPageStep(inner.height());
    bar->setValue(bar->maximum());
    // The label is moved to match the bar's value directly, so the last line meets the view's
    // bottom even when the area has not been laid out.
    label->move(0, -bar->value());
}
} // namespace

// The area takes the label's parent, geometry, palette and frame; it is visible only if the label
// was, while the label itself is always shown inside it.
QScrollArea* MakeScrolling(QLabel* label) {
    QWidget* parent = label->parentWidget();
    const bool shown = !label->isHidden();
    auto* area = new QScrollArea(parent);
    area->setObjectName(label->objectName() + "Scroll");
    area->setGeometry(label->geometry());
    area->setPalette(label->palette());
    area->setFrameShape(label->frameShape());
    area->setFrameShadow(label->frameShadow());
    area->setLineWidth(label->lineWidth());
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll bar keeps the program's colours, not the label's.
    QScrollBar* bar = area->verticalScrollBar();
    // Every role of every colour group is copied from the application's palette for a scroll bar,
    // replacing what the bar inherited from the label's palette.
    const QPalette standard = QApplication::palette(bar);
    QPalette barColors = bar->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            barColors.setColor(group, static_cast<QPalette::ColorRole>(role),
                               standard.color(group, static_cast<QPalette::ColorRole>(role)));
    bar->setPalette(barColors);
    area->viewport()->setAutoFillBackground(true);
    // Not resizable: FitToText sizes the label itself, taking its height from the text.
    area->setWidgetResizable(false);
    // The text keeps the inset a framed label gives it, half an 'x' from the frame.
    if (label->indent() < 0 && label->frameWidth() > 0)
        label->setIndent(label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
    // Removed only after the indent is set, because frameWidth() above reads this frame.
    label->setFrameShape(QFrame::NoFrame);
    label->setWordWrap(true);
    area->setWidget(label);
    label->show();
    area->setVisible(shown);
    // Fitted at once with the current text, so the label is sized before any SetTextShowingEnd.
    FitToText(label);
    return area;
}

void RefuseEntry(QLineEdit* box, const std::string& kept) {
    const QString shown = QString::fromStdString(kept);
    const auto grown = box->text().size() - shown.size();
    // The cursor moves back by as many characters as the refused text added: with "abc" kept,
    // "abXc" shown and the cursor at 3, grown is 1 and the cursor goes to 2. The clamp keeps it
    // inside the kept text.
    const auto cursor = std::clamp<qsizetype>(box->cursorPosition() - grown, 0, shown.size());
    const QSignalBlocker block(box);
    box->setText(shown);
    box->setCursorPosition(static_cast<int>(cursor));
}

void SetTextShowingEnd(QLabel* label, const QString& text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // Fitted once the handler that set the text returns: a loop that shows text after text
    // (a season played automatically) pays for one fitting, not one per text.
    if (label->property(FitPending).toBool()) return;
    // The flag is cleared in the callback before fitting, so text set afterwards queues a new
    // fitting; the timer is tied to the label and does not fire once the label is destroyed.
    label->setProperty(FitPending, true);
    QTimer::singleShot(0, label, [label] {
        label->setProperty(FitPending, false);
        FitToText(label);
    });
}

void PlaceAtCell(QWidget* widget, int column, int row) {
    widget->move(CellColumnToPixels(column), CellRowToPixels(row));
}

void PlaceAtColumn(QWidget* widget, int column) {
    widget->move(CellColumnToPixels(column), widget->y());
}

int CellColumn(const QWidget* widget) {
    // Integer division truncates, so a widget between two cell edges reports the cell its left
    // edge falls in (for non-negative positions).
    return PixelsToTwips(widget->x()) / CellWidthTwips;
}
int CellRow(const QWidget* widget) {
    return PixelsToTwips(widget->y()) / CellHeightTwips;
}

void SelectOption(QRadioButton* button) {
    // Null buttons are ignored, so optional members of a group can be passed.
    if (button) button->setChecked(true);
}

void ClearOptions(std::initializer_list<QRadioButton*> buttons) {
    for (QRadioButton* b : buttons) {
        if (!b) continue;
        const bool exclusive = b->autoExclusive();
        // A checked auto-exclusive button cannot be unchecked by setChecked(false), so exclusivity
        // is switched off for the uncheck and then restored.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(exclusive);
    }
}

void InstallDefaultButton(QWidget* form, QPushButton* button) {
    InstallDefaultButton(form, std::vector<QPushButton*>{button});
}

void InstallDefaultButton(QWidget* form, std::vector<QPushButton*> buttons) {
    // Return and keypad Enter each get a window-wide shortcut; every call adds new ones, so pass
    // all of a form's buttons in one call. The captured pointers must outlive the form.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), form);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, form, [buttons] {
            for (QPushButton* button : buttons) {
                // Hidden or disabled buttons are skipped; if none qualifies, the key does nothing.
                if (!button->isVisible() || !button->isEnabled()) continue;
                button->click();
                return;
            }
        });
    }
}

namespace {
class ClickFilter : public QObject {
  public:
    ClickFilter(QWidget* widget, std::function<void()> action)
        : QObject(widget), action_(std::move(action)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Fires on release of the left button only when it lands inside the widget, so a press
        // dragged off does nothing; that release is consumed and other events pass on.
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            auto* widget = static_cast<QWidget*>(watched);
            if (mouse->button() == Qt::LeftButton &&
                widget->rect().contains(mouse->position().toPoint())) {
                action_();
                return true;
            }
        }
        return false;
    }

  private:
    std::function<void()> action_;
};
} // namespace

void OnClick(QWidget* widget, std::function<void()> action) {
    widget->installEventFilter(new ClickFilter(widget, std::move(action)));
}

void DropAccessKey(QAbstractButton* button) {
    // An empty sequence removes the shortcut that the caption's '&' set; the caption text is
    // untouched.
    button->setShortcut(QKeySequence());
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    // Opaque because paintEvent fills the whole rect itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::Clear() {
    // Fit comes first so the fill covers the drawing at the box's current size.
    Fit();
    image_.fill(back_);
    update();
}

void Canvas::setBackColor(const QColor& color) {
    // Only later fills and uncovered areas use the new colour; what is already drawn keeps its
    // colours.
    back_ = color;
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The back colour covers any part of the widget the pixmap does not reach.
    painter.fillRect(rect(), back_);
    if (!image_.isNull()) painter.drawPixmap(0, 0, image_);
}

void Canvas::resizeEvent(QResizeEvent*) {
    Fit();
}

void Canvas::Fit() {
    // Even a zero-sized box gets a 1x1 drawing, so the image is never null after Fit. The old
    // drawing is copied to the top left of the new one: going from 100x50 to 120x40 keeps columns
    // 0–99 and rows 0–39, with back colour on the right.
    if (image_.size() == size().expandedTo(QSize(1, 1))) return;
    QPixmap grown(size().expandedTo(QSize(1, 1)));
    grown.fill(back_);
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawPixmap(0, 0, image_);
    }
    image_ = grown;
}

} // namespace platform
