/*
 * Builds forms and menus from design tables and checks those tables. BuildForm and CheckFormTable
 * walk the rows in order, keeping a map from each container's ControlName to its widget or place,
 * so a row can stand only in a frame that an earlier row created. MakeControl picks the widget
 * class for each kind. BuildMenus keeps a similar map of bar menus by name, and FindAction and
 * FindControl look things up by the objectNames these builders set.
 */
#include "platform/form_builder.h"

#include "platform/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <set>

namespace platform {

// NoIndex gives the bare name; index 3 of "optDPlay" gives "optDPlay(3)".
std::string ControlName(const std::string& name, int index) {
    return index == NoIndex ? name : name + "(" + std::to_string(index) + ")";
}

namespace {
QWidget* MakeControl(const ControlSpec& spec, QWidget* parent) {
    const QString caption = QString::fromStdString(spec.caption);
    switch (spec.kind) {
    case ControlKind::Frame: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::NoFrame);
        frame->setAccessibleName(caption); // a borderless frame shows no caption
        return frame;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        SetLabelText(label, spec.caption);
        return label;
    }
    case ControlKind::Button:
        return new QPushButton(caption, parent);
    case ControlKind::FlatButton: {
        auto* button = new QPushButton(caption, parent);
        button->setFlat(true);
        return button;
    }
    case ControlKind::OptionButton:
        return new QRadioButton(caption, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::Image: {
        auto* image = new QLabel(parent);
        image->setScaledContents(true);
        return image;
    }
    case ControlKind::PictureBox:
        return new Canvas(parent);
    case ControlKind::TextBox:
        return new QLineEdit(caption, parent);
    case ControlKind::ComboBox:
        return new QComboBox(parent);
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::GroupFrame:
        return new QGroupBox(caption, parent);
    }
    // Reached only for a kind outside the enum.
    return new QWidget(parent);
}
} // namespace

void BuildForm(QWidget* form, const std::vector<ControlSpec>& table) {
    std::map<std::string, QWidget*> frames;
    for (const ControlSpec& spec : table) {
        QWidget* parent = form;
        // A container name missing from frames leaves the control on the form itself;
        // CheckFormTable reports such rows.
        if (!spec.container.empty()) {
            const auto it = frames.find(spec.container);
            if (it != frames.end()) parent = it->second;
        }
        QWidget* control = MakeControl(spec, parent);
        const std::string name = ControlName(spec.name, spec.index);
        control->setObjectName(QString::fromStdString(name));
        // Twips become pixels rounded to the nearest: a place at 120, 240 twips lands at 8, 16
        // pixels.
        control->setGeometry(TwipsToPixels(spec.place.left), TwipsToPixels(spec.place.top),
                             TwipsToPixels(spec.place.width), TwipsToPixels(spec.place.height));
        // A frame is registered after its own parent lookup, so it cannot hold itself; a later row
        // with the same name replaces it.
        if (IsContainer(spec.kind)) frames[name] = control;
        control->show();
    }
}

std::vector<std::string> CheckFormTable(const std::vector<ControlSpec>& table, int formWidth,
                                        int formHeight) {
    std::vector<std::string> problems;
    std::set<std::string> names;
    std::map<std::string, TwipRect> frames;
    for (const ControlSpec& spec : table) {
        const std::string name = ControlName(spec.name, spec.index);
        // insert returns false for a repeat, so the second and every later use is flagged.
        if (!names.insert(name).second) problems.push_back(name + ": name used twice");
        if (spec.place.width <= 0 || spec.place.height <= 0)
            problems.push_back(name + ": has no size");
        int width = formWidth, height = formHeight;
        std::string within = "the form";
        if (!spec.container.empty()) {
            const auto it = frames.find(spec.container);
            if (it == frames.end()) {
                problems.push_back(name + ": container " + spec.container +
                                   " is not a frame defined before it");
                // A row with an unknown container skips the bounds check, since its extent is
                // unknown, and is not registered as a frame.
                continue;
            }
            width = it->second.width;
            height = it->second.height;
            within = spec.container;
        }
        // Bounds are measured inside the container: left 100 and width 200 in a frame 250 wide
        // reach 300 and are reported.
        if (spec.place.left < 0 || spec.place.top < 0 || spec.place.right() > width ||
            spec.place.bottom() > height)
            problems.push_back(name + ": reaches outside " + within);
        if (IsContainer(spec.kind)) frames[name] = spec.place;
    }
    return problems;
}

void BuildMenus(QMenuBar* bar, const std::vector<MenuSpec>& table) {
    std::map<std::string, QMenu*> menus;
    for (const MenuSpec& spec : table) {
        const QString name = QString::fromStdString(spec.name);
        const QString caption = QString::fromStdString(spec.caption);
        if (spec.parent.empty()) {
            QMenu* menu = bar->addMenu(caption);
            menu->setObjectName(name);
            // The menu's own action carries the name too, so FindAction finds bar menus as well as
            // items.
            menu->menuAction()->setObjectName(name);
            menus[spec.name] = menu;
            continue;
        }
        const auto it = menus.find(spec.parent);
        // Only rows with no parent create menus, so an item naming an unknown or non-bar menu is
        // dropped.
        if (it == menus.end()) continue;
        QAction* action =
            spec.caption == "-" ? it->second->addSeparator() : it->second->addAction(caption);
        action->setObjectName(name);
    }
}

QAction* FindAction(const QObject* root, const std::string& name) {
    return root->findChild<QAction*>(QString::fromStdString(name));
}

} // namespace platform
