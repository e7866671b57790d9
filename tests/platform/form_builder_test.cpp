// Forms built from their tables: names, places, containers, and the table check.
#include "platform/form_builder.h"
#include "platform/widgets.h"

#include "qt_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace platform;
using K = ControlKind;

namespace {
// Each row gives kind, name, array index (NoIndex for a lone control), containing frame (empty for
// the form itself), left, top, width and height in twips, and caption. The two optPick rows make
// one array inside fraPlays, and the label caption holds an '&' and markup that the label check
// below expects shown as typed.
const std::vector<ControlSpec> SampleForm = {
    {K::Frame, "fraPlays", NoIndex, "", {960, 2520, 5520, 1080}, ""},
    {K::OptionButton, "optPick", 1, "fraPlays", {960, 120, 400, 200}, "3"},
    {K::OptionButton, "optPick", 2, "fraPlays", {1440, 120, 375, 200}, "4"},
    {K::CheckBox, "chkFast", NoIndex, "fraPlays", {3120, 120, 1215, 200}, "Fast"},
    {K::Button, "cmdGo", NoIndex, "", {9360, 5640, 855, 480}, "&OK"},
    {K::Label, "lblName", NoIndex, "", {120, 120, 1800, 240}, "Smith & Sons <b>"},
    {K::PictureBox, "Field", NoIndex, "", {1560, 1440, 9000, 720}, ""},
};
} // namespace

TEST(FormBuilder, ControlsCarryTheirNamesPlacesAndContainers) {
    QWidget form;
    BuildForm(&form, SampleForm);

    // Array members are found by name and index, and each is named with its index in parentheses.
    auto* second = FindControl<QRadioButton>(&form, "optPick", 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->objectName(), "optPick(2)");
    EXPECT_EQ(second->parentWidget(), FindControl(&form, "fraPlays"));
    // Twips become pixels at 15 to a pixel, measured inside the frame: 1440/15 = 96, 120/15 = 8,
    // 375/15 = 25, and 200/15 = 13.3 rounds to 13.
    EXPECT_EQ(second->geometry(), QRect(96, 8, 25, 13));
    EXPECT_EQ(second->text(), "4");
    // The frame itself sits on the form: 960, 2520, 5520 and 1080 twips divided by 15.
    EXPECT_EQ(FindControl(&form, "fraPlays")->geometry(), QRect(64, 168, 368, 72));
    EXPECT_NE(FindControl<QCheckBox>(&form, "chkFast"), nullptr);
    EXPECT_EQ(FindControl(&form, "optPick"), nullptr); // an array has no bare name
    EXPECT_EQ(FindControl(&form, "optPick", 3), nullptr);
    EXPECT_NE(FindControl<Canvas>(&form, "Field"), nullptr);

    // Labels show their text as it stands: an '&' is an '&', markup is text.
    auto* label = FindControl<QLabel>(&form, "lblName");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(LabelText(label), "Smith & Sons <b>");
}

TEST(FormBuilder, TableCheckFindsEveryKindOfMistake) {
    // The sample table by itself draws no problem on an 11910 x 8340 twip form.
    EXPECT_TRUE(CheckFormTable(SampleForm, 11910, 8340).empty());
    // Each case adds one bad row: lblName again, a right edge of 5000 + 600 = 5600 in the 5520
    // wide frame, 11000 + 1000 = 12000 past the 11910 form width, an unknown container, a
    // container that is a button, and a zero width.
    const struct {
        const char* what;
        ControlSpec row;
        const char* problem;
    } cases[] = {
        {"duplicate", {K::Label, "lblName", NoIndex, "", {0, 0, 10, 10}, ""}, "used twice"},
        {"outside frame",
         {K::Label, "lblX", NoIndex, "fraPlays", {5000, 0, 600, 10}, ""},
         "outside fraPlays"},
        {"outside form",
         {K::Label, "lblX", NoIndex, "", {11000, 0, 1000, 10}, ""},
         "outside the form"},
        {"unknown frame",
         {K::Label, "lblX", NoIndex, "fraNone", {0, 0, 10, 10}, ""},
         "not a frame"},
        {"not a frame", {K::Label, "lblX", NoIndex, "cmdGo", {0, 0, 10, 10}, ""}, "not a frame"},
        {"no size", {K::Label, "lblX", NoIndex, "", {0, 0, 0, 10}, ""}, "no size"},
    };
    for (const auto& c : cases) {
        auto table = SampleForm;
        table.push_back(c.row);
        const auto problems = CheckFormTable(table, 11910, 8340);
        // Exactly one problem must be reported for the added row, and its message must contain the
        // expected phrase.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.what << ": " << problems[0];
    }
}

TEST(FormBuilder, MenusCarryTheirNames) {
    QMainWindow window;
    // Rows are parent, name and caption; an empty parent puts the menu on the bar, and a caption
    // of '-' makes a separator.
    BuildMenus(window.menuBar(), {{"", "mnuGame", "&Game"},
                                  {"mnuGame", "mnuNewGame", "&New Game"},
                                  {"mnuGame", "sep4", "-"},
                                  {"mnuGame", "mnuExit", "E&xit"},
                                  {"", "Lineups", "&Lineups"},
                                  {"Lineups", "VisLineup", "&Visitors Lineup"}});
    ASSERT_NE(FindAction(&window, "mnuExit"), nullptr);
    EXPECT_EQ(FindAction(&window, "mnuExit")->text(), "E&xit");
    EXPECT_TRUE(FindAction(&window, "sep4")->isSeparator());
    // A top-level entry gives both an action and a QMenu carrying its name.
    EXPECT_NE(FindAction(&window, "Lineups"), nullptr);
    EXPECT_NE(window.findChild<QMenu*>("Lineups"), nullptr);
    EXPECT_EQ(FindAction(&window, "mnuNone"), nullptr);
}

TEST(Widgets, OptionGroupsClearAndSelect) {
    QWidget form;
    BuildForm(&form, SampleForm);
    auto* one = FindControl<QRadioButton>(&form, "optPick", 1);
    auto* two = FindControl<QRadioButton>(&form, "optPick", 2);
    SelectOption(two);
    EXPECT_TRUE(two->isChecked());
    SelectOption(one);
    EXPECT_FALSE(two->isChecked()); // exclusive within the frame
    // Both end unchecked even though Qt ignores setChecked(false) on the checked button of an
    // auto-exclusive group, and the buttons stay auto-exclusive afterwards.
    ClearOptions({one, two});
    EXPECT_FALSE(one->isChecked());
    EXPECT_FALSE(two->isChecked());
    EXPECT_TRUE(one->autoExclusive());
}

TEST(Widgets, CellPlacesAreInTheParentsCells) {
    QWidget form;
    BuildForm(&form, SampleForm);
    QWidget* frame = FindControl(&form, "fraPlays");
    // A column is 120 twips (8 pixels) and a row 240 twips (16 pixels) of the parent: 30 x 8 = 240
    // and 10 x 16 = 160.
    PlaceAtCell(frame, 30, 10);
    EXPECT_EQ(frame->pos(), QPoint(240, 160));
    EXPECT_EQ(CellColumn(frame), 30);
    EXPECT_EQ(CellRow(frame), 10);
    PlaceAtColumn(frame, 18);
    EXPECT_EQ(CellColumn(frame), 18);
    EXPECT_EQ(CellRow(frame), 10);
}

TEST(Widgets, EnterPressesTheDefaultButtonOnlyWhileItIsUsable) {
    QWidget form;
    BuildForm(&form, SampleForm);
    auto* go = FindControl<QPushButton>(&form, "cmdGo");
    InstallDefaultButton(&form, go);
    // The access key is dropped, leaving an empty shortcut, while the caption still shows '&OK'.
    DropAccessKey(go);
    EXPECT_TRUE(go->shortcut().isEmpty());
    EXPECT_EQ(go->text(), "&OK");
    int clicks = 0;
    QObject::connect(go, &QPushButton::clicked, [&] { ++clicks; });
    form.show();
    QApplication::setActiveWindow(&form);
    auto pressEnter = [&] {
        QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&form, &key);
    };
    pressEnter();
    EXPECT_EQ(clicks, 1);
    // A disabled default button takes no click, nor, further down, a hidden one, so the count
    // stays at 1.
    go->setEnabled(false);
    pressEnter();
    go->setEnabled(true);
    go->hide();
    pressEnter();
    EXPECT_EQ(clicks, 1);
}

TEST(Widgets, CanvasKeepsItsDrawingWhenResized) {
    Canvas canvas;
    canvas.setBackColor(QColor(0, 192, 0));
    canvas.resize(100, 50);
    canvas.Clear();
    {
        // The painter ends at the block's close, before the resize.
        QPainter painter(&canvas.image());
        painter.fillRect(0, 0, 10, 10, Qt::white);
    }
    canvas.resize(200, 80);
    const QImage image = canvas.image().toImage();
    EXPECT_EQ(image.size(), QSize(200, 80));
    // The old drawing survives at (5, 5), and (150, 70), outside the old 100 x 50, is filled with
    // the back colour.
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(150, 70)), QColor(0, 192, 0));
}

TEST(Beep, TheHookCountsInsteadOfSounding) {
    // The counter's hook replaces the sound for as long as it lives.
    BeepCounter beeps;
    platform::Beep();
    platform::Beep();
    EXPECT_EQ(beeps.count, 2);
}

TEST(Widgets, ClicksOnALabelRunItsAction) {
    QLabel label;
    label.resize(50, 20);
    int clicks = 0;
    OnClick(&label, [&] { ++clicks; });
    // Sends a release of the given button at a point in label coordinates, with its matching
    // global point.
    auto release = [&](QPointF at, Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonRelease, at, label.mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(&label, &event);
    };
    release({10, 10}, Qt::LeftButton);
    release({10, 10}, Qt::RightButton);
    release({80, 10}, Qt::LeftButton); // released outside: no click
    EXPECT_EQ(clicks, 1);
}
