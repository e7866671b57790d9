#pragma once
// Designed forms are built in code from a table per form: each row one control with its kind,
// name, index, container, design place in twips and caption. Every control gets its name as
// objectName, an element of a control array "name(index)" (optDPlay(3)), so tests and people
// find it by the name the design gives it. The same table is what a test walks to check the
// design: names unique, containers known, every control inside its container or form.

#include "platform/geometry.h"

#include <QObject>
#include <QWidget>

#include <string>
#include <vector>

class QAction;
class QMenuBar;

namespace platform {

enum class ControlKind {
    Frame,        // QFrame, borderless: a container
    Label,        // QLabel, plain text
    Button,       // QPushButton
    FlatButton,   // QPushButton drawn in its own colours (SetButtonColors)
    OptionButton, // QRadioButton, exclusive within its container
    CheckBox,     // QCheckBox
    Image,        // QLabel showing a stretched picture
    PictureBox,   // Canvas: keeps its drawing
    TextBox,      // QLineEdit
    ComboBox,     // QComboBox
    ListBox,      // QListWidget
    GroupFrame,   // QGroupBox: a container with a border and its caption at the top left
};

// Frames of either kind hold controls.
inline bool IsContainer(ControlKind kind) {
    return kind == ControlKind::Frame || kind == ControlKind::GroupFrame;
}

inline constexpr int NoIndex = -1;

struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    std::string name;
    int index = NoIndex;   // element of a control array, or NoIndex
    std::string container; // ControlName of the frame it stands in; empty: the form
    TwipRect place;        // left, top, width, height in twips, inside the container
    std::string caption;
};

// "name" or "name(index)".
std::string ControlName(const std::string& name, int index = NoIndex);

// Creates the controls of table on form, in table order (a frame before what it holds). The
// created controls keep their design places and captions, are shown (hide them after building
// as the design says) and are found with FindControl.
void BuildForm(QWidget* form, const std::vector<ControlSpec>& table);

// The control called name(index) under root, or nullptr.
template <typename T = QWidget>
T* FindControl(const QObject* root, const std::string& name, int index = NoIndex) {
    return root->findChild<T*>(QString::fromStdString(ControlName(name, index)));
}

// What is wrong with a table: duplicate names, a container not defined before use or not a frame,
// a control with no size, or reaching outside its container (or the form of formWidth x
// formHeight twips). Empty when the table is sound.
std::vector<std::string> CheckFormTable(const std::vector<ControlSpec>& table, int formWidth,
                                        int formHeight);

// Menus from a table: a row with no parent is a menu of the bar, the others its items, in order;
// caption "-" makes a separator. Menus and items carry their names as objectName (a menu's
// QMenu and its QAction both).
struct MenuSpec {
    std::string parent; // the menu's name; empty for a menu of the bar
    std::string name;
    std::string caption;
};
void BuildMenus(QMenuBar* bar, const std::vector<MenuSpec>& table);

// The menu item (or a menu's own action) called name under root, or nullptr.
QAction* FindAction(const QObject* root, const std::string& name);

} // namespace platform
