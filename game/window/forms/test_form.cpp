/*
 * Builds the test and setup form from two design tables, one of boxes and one of labels, and wires
 * each box so that an edit goes through the engine to EditTestBox. Open fills every box with its
 * signals blocked, so only a later change by hand stores anything. Exit and the close box both
 * hide the form, show the main window again and then call LeaveTestForm. The main window owns the
 * form as its Qt parent, and mnuTest reopens it.
 */
#include "game/window/forms/test_form.h"

#include "game/engine/game.h"
#include "game/window/core/start_up.h"
#include "game/window/forms/main_window_services.h"
#include "platform/fonts.h"
#include "platform/widgets.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

namespace game_forms {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FindControl;
using platform::NoIndex;
using K = ControlKind;

namespace {

// One row per test box: its TestBox, design name, position and width in twips, and tooltip. An
// empty tooltip leaves the box without one.
struct BoxDesign {
    TestBox box;
    const char* name;
    int left, top, width;
    const char* toolTip;
};
// TestBoxName searches this table in order, and the constructor connects each box from it. The
// colour boxes sit in two 375-wide columns, at 3480 and 4080.
const BoxDesign Boxes[] = {
    {TestBox::Down, "txtChangeDown", 1320, 120, 495, "Enter 1-3 for the down"},
    {TestBox::YardLine, "txtChangeYdLine", 1320, 600, 495, "Enter 1-109, 1 is visitors end"},
    {TestBox::Team, "txtChangeTeam", 1320, 1080, 495, "1=visitors, 2-home team"},
    {TestBox::Time, "txtChangeTime", 1320, 1560, 495, "Seconds gone in quarter, enter 0 to 900"},
    {TestBox::Quarter, "txtChangeQuarter", 1320, 2040, 495, "1-4"},
    {TestBox::YardsToGo, "txtChangeYdsToFD", 3480, 120, 495, "Enter yards to first down"},
    {TestBox::VisitorPoints, "txtChangeVPts", 3480, 600, 495, "Enter visitor score"},
    {TestBox::HomePoints, "txtChangeHPts", 3480, 1080, 495, "Enter home score"},
    {TestBox::VisitorColor1, "txtVisColor1", 3480, 1560, 375, "Enter a number between 0 and 15"},
    {TestBox::VisitorColor2, "txtVisColor2", 4080, 1560, 375, "Enter a number between 0 and 15"},
    {TestBox::HomeColor1, "txtHomeColor1", 3480, 2040, 375, "Enter a number between 0 and 15"},
    {TestBox::HomeColor2, "txtHomeColor2", 4080, 2040, 375, "Enter a number between 0 and 15"},
    {TestBox::InjuryChance, "txtInjuryChance", 6360, 120, 495, ""},
    {TestBox::PenaltyFrequency, "txtPenaltyFrequency", 6360, 600, 495, ""},
    {TestBox::MaxFG, "txtMaxFG", 6360, 1080, 495, ""},
    {TestBox::VisitorRunFreq, "txtVrun", 6360, 1560, 495, ""},
    {TestBox::HomeRunFreq, "txtHRun", 6360, 2040, 495, ""},
};

struct LabelDesign {
    int left, top, width;
    const char* caption;
};
// The boxes' captions are the model's, which Save Game's refusals name too.
const LabelDesign Labels[] = {
    {240, 120, 1000, TestBoxCaption(TestBox::Down)},
    {240, 600, 1000, TestBoxCaption(TestBox::YardLine)},
    {240, 1080, 1000, TestBoxCaption(TestBox::Team)},
    {240, 1560, 1000, TestBoxCaption(TestBox::Time)},
    {240, 2040, 1000, TestBoxCaption(TestBox::Quarter)},
    {2280, 120, 1140, TestBoxCaption(TestBox::YardsToGo)},
    {2280, 600, 1140, TestBoxCaption(TestBox::VisitorPoints)},
    {2280, 1080, 1140, TestBoxCaption(TestBox::HomePoints)},
    {2280, 1560, 1140, TestBoxCaption(TestBox::VisitorColor1)},
    {2160, 2040, 1260, TestBoxCaption(TestBox::HomeColor1)},
    {4800, 120, 1500, TestBoxCaption(TestBox::InjuryChance)},
    {4800, 600, 1500, TestBoxCaption(TestBox::PenaltyFrequency)},
    {4800, 1080, 1500, TestBoxCaption(TestBox::MaxFG)},
    {4800, 1560, 1500, TestBoxCaption(TestBox::VisitorRunFreq)},
    {4920, 2040, 1380, TestBoxCaption(TestBox::HomeRunFreq)},
    {2160, 2640, 1260, "Stat Colors"},
};

// Labels come first, numbered Label(1..16) by ++n in table order, so "Stat Colors" becomes
// Label(16). The boxes follow, all 285 high, then the statistics-colour boxes, the sample box and
// the Exit button.
std::vector<ControlSpec> BuildTable() {
    std::vector<ControlSpec> t;
    int n = 0;
    for (const LabelDesign& l : Labels)
        t.push_back({K::Label, "Label", ++n, "", {l.left, l.top, l.width, 285}, l.caption});
    for (const BoxDesign& b : Boxes)
        t.push_back({K::TextBox, b.name, NoIndex, "", {b.left, b.top, b.width, 285}, ""});
    t.push_back({K::TextBox, "txtStatFColor", NoIndex, "", {3480, 2640, 375, 285}, ""});
    t.push_back({K::TextBox, "txtStatBColor", NoIndex, "", {4080, 2640, 375, 285}, ""});
    t.push_back({K::TextBox, "txtSample1", NoIndex, "", {4800, 2640, 735, 285}, "Sample"});
    t.push_back({K::Button, "ExitTestButton", NoIndex, "", {5760, 2640, 1215, 495}, "E&xit"});
    return t;
}

} // namespace

// Built once on first use and then shared, so the form and every later lookup see the same
// controls.
const std::vector<ControlSpec>& TestFormControls() {
    static const std::vector<ControlSpec> table = BuildTable();
    return table;
}

// A TestBox with no row in Boxes gets an empty name.
const char* TestBoxName(TestBox box) {
    for (const BoxDesign& b : Boxes)
        if (b.box == box) return b.name;
    return "";
}

// With the main window as parent and the Qt::Dialog flag, the form is a separate top-level window
// that the main window's widget deletes. It stays hidden until Open.
TestForm::TestForm(MainWindowServices& main) : QWidget(&main.widget(), Qt::Dialog), main_(main) {
    setObjectName("frmVUDTest");
    setWindowTitle(ProgramCaption);
    setFixedSize(platform::TwipsToPixels(TestFormWidth), platform::TwipsToPixels(TestFormHeight));
    setFont(platform::DesignFont("MS Sans Serif", 8.25, false));
    platform::BuildForm(this, TestFormControls());
    hide();
    for (const BoxDesign& b : Boxes) {
        auto* edit = FindControl<QLineEdit>(this, b.name);
        if (b.toolTip[0] != '\0') edit->setToolTip(b.toolTip);
        const TestBox box = b.box;
        // box is copied into the lambda because b only lives for this loop step. Each change of
        // text runs EditTestBox inside EnterEngine with the box's new text.
        connect(edit, &QLineEdit::textChanged, this, [this, box](const QString& text) {
            main_.EnterEngine([&] { EditTestBox(main_.game(), box, text.toStdString()); });
        });
    }
    // The statistics colours: nothing fills or enables them.
    for (const char* name : {"txtStatFColor", "txtStatBColor", "txtSample1"})
        FindControl(this, name)->setEnabled(false);
    auto* exit = FindControl<QPushButton>(this, "ExitTestButton");
    connect(exit, &QPushButton::clicked, this, [this] { Exit(); });
    platform::InstallDefaultButton(this, exit);
}

void TestForm::Open() {
    // Showing the values stores nothing: the change handling waits until the boxes are filled.
    for (const TestBox box : TestBoxFillOrder()) {
        auto* edit = FindControl<QLineEdit>(this, TestBoxName(box));
        const QSignalBlocker hold(edit);
        edit->setText(QString::fromStdString(TestBoxText(main_.game(), box)));
    }
    // The form is centred on the primary screen: a 1920-pixel-wide screen and a 472-pixel form
    // give x = (1920 − 472) / 2 = 724. With no primary screen, the form keeps its last position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    show();
    raise();
}

// The main window is shown before LeaveTestForm runs in the engine.
void TestForm::Exit() {
    hide();
    main_.widget().show();
    main_.EnterEngine([this] { LeaveTestForm(main_.game()); });
}

void TestForm::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the widget alive for the next Open. The isVisible check keeps a
    // close of an already hidden form from calling LeaveTestForm again.
    event->ignore();
    if (isVisible()) Exit();
}

TestForm& AttachTestForm(MainWindowServices& main) {
    // The form is parented to the main window's widget, which owns it, so the raw new here is
    // never deleted by hand.
    auto* form = new TestForm(main);
    QObject::connect(platform::FindAction(&main.widget(), "mnuTest"), &QAction::triggered, form,
                     [form] { form->Open(); });
    return *form;
}

} // namespace game_forms
