#pragma once
// Small helpers over Qt widgets that the forms share: colours, plain-text labels, places in
// character cells, option-button groups, the default button, and a picture box that keeps its
// drawing.

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QLineEdit;

class QAbstractButton;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace platform {

// Back colour of a label, frame or form (filled); fore colour of its text.
void SetBackColor(QWidget* widget, const QColor& color);
void SetForeColor(QWidget* widget, const QColor& color);
// A label drawn over its container's back colour.
void SetTransparent(QWidget* widget);

// A flat button drawn in its own colours, through a style sheet (the style's own look would
// ignore the palette).
void SetButtonColors(QAbstractButton* button, const QColor& back, const QColor& fore);

// A label's text, shown as it stands: no rich text, and '&' shows as '&'.
void SetLabelText(QLabel* label, const std::string& text);
std::string LabelText(const QLabel* label);

// A word-wrapped label whose text may outgrow its place: it moves into a scroll area (named
// after it, + "Scroll") that takes the label's place, frame and colours, and scrolls
// vertically when the text needs it.
QScrollArea* MakeScrolling(QLabel* label);
// Sets the text of such a label, plain, and scrolls so that its last line is in view (once the
// handler that set it returns to the event loop); the earlier lines stay a scroll away.
void SetTextShowingEnd(QLabel* label, const QString& text);

// A typed text the model refused: the box shows the text it kept again, with the cursor where
// it stood before the refused keystroke; the box's change handler does not run.
void RefuseEntry(QLineEdit* box, const std::string& kept);

// Places in character cells of the widget's parent (see geometry.h).
void PlaceAtCell(QWidget* widget, int column, int row);
void PlaceAtColumn(QWidget* widget, int column); // the row stays
int CellColumn(const QWidget* widget);           // the column of the widget's left edge
int CellRow(const QWidget* widget);

// Option buttons: select one, or clear the whole group (which a group of exclusive buttons
// cannot do by itself).
void SelectOption(QRadioButton* button);
void ClearOptions(std::initializer_list<QRadioButton*> buttons);

// The button the Enter key presses while it is visible and enabled (a main window has no
// default button of its own). With several, the first of them visible and enabled: one key has
// one shortcut in a window (two would cancel each other out).
void InstallDefaultButton(QWidget* form, QPushButton* button);
void InstallDefaultButton(QWidget* form, std::vector<QPushButton*> buttons);

// Runs action on a left click of widget: labels and image boxes have no click signal of their
// own.
void OnClick(QWidget* widget, std::function<void()> action);

// Keeps a caption's access-key underline but drops its Alt shortcut, where a menu owns the same
// key. Call again after every change of the caption.
void DropAccessKey(QAbstractButton* button);

// A picture box that keeps its drawing (the image persists between repaints). Code draws on
// image() with a QPainter and then calls update().
class Canvas : public QWidget {
  public:
    explicit Canvas(QWidget* parent = nullptr);
    // The drawing, sized to the box (a box resized while hidden gets no resize event).
    QPixmap& image() {
        Fit();
        return image_;
    }
    // Fills the drawing with the back colour.
    void Clear();
    void setBackColor(const QColor& color);
    QColor backColor() const { return back_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Fit(); // grows or shrinks the drawing to the box, keeping what is drawn
    QPixmap image_;
    QColor back_ = Qt::white;
};

} // namespace platform
