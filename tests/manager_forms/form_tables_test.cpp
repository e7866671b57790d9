// The design tables of the manager's four forms: sound tables, every box of the player form,
// and the captions the design gives.

#include "forms_fixture.h"

#include "manager/forms/form_support.h"
#include "manager/forms/leagues_form_table.h"
#include "manager/forms/player_editor_form_table.h"
#include "manager/forms/roster_form_table.h"
#include "manager/forms/transfer_form_table.h"

#include <QCheckBox>
#include <QFrame>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <set>

TEST(ManagerFormTables, AreSound) {
    struct Form {
        const char* name;
        const std::vector<platform::ControlSpec>& table;
        int width, height;
    };
    const Form forms[] = {
        {"frmLeagues", LeaguesFormControls(), LeaguesFormWidth, LeaguesFormHeight},
        {"frmLineups", RosterFormControls(), RosterFormWidth, RosterFormHeight},
        {"frmPlayers", PlayerEditorFormControls(), PlayerEditorFormWidth, PlayerEditorFormHeight},
        {"frmTransfer", TransferFormControls(), TransferFormWidth, TransferFormHeight},
    };
    for (const Form& f : forms)
        EXPECT_EQ(platform::CheckFormTable(f.table, f.width, f.height), std::vector<std::string>{})
            << f.name;
}

// Each index 1 to 108 of txtRecords and 1 to 10 of txtNames must appear exactly once; a multiset
// is used so that a duplicate index shows as a count of 2 instead of being merged away.
TEST(ManagerFormTables, PlayerFormHasABoxForEveryFieldItEdits) {
    std::multiset<int> records, names;
    for (const auto& spec : PlayerEditorFormControls()) {
        if (spec.name == "txtRecords") records.insert(spec.index);
        if (spec.name == "txtNames") names.insert(spec.index);
    }
    for (int i = 1; i <= 108; ++i) EXPECT_EQ(records.count(i), 1u) << "txtRecords(" << i << ")";
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(names.count(i), 1u) << "txtNames(" << i << ")";
    // The size checks catch boxes whose index lies outside the ranges above: one extra
    // txtRecords(109) passes every count but makes the size 109.
    EXPECT_EQ(records.size(), 108u);
    EXPECT_EQ(names.size(), 10u);
}

TEST_F(FormsTest, CaptionsAndColorsOfTheDesign) {
    EXPECT_EQ(leagues()->windowTitle().toStdString(), "VIZ Evuzezav uro Durizad Manager");
    EXPECT_EQ(roster()->windowTitle().toStdString(), "VUD - Choose Lineup");
    EXPECT_EQ(playerEditor()->windowTitle().toStdString(), "Enter Players");
    EXPECT_EQ(transfer()->windowTitle().toStdString(), "Transfer Player");
    // The captions are compared exactly as the design gives them, so "SaveLeague (New Format)"
    // keeps its missing space.
    const std::pair<const char*, const char*> leagueButtons[] = {
        {"cmdLoadOld", "Load League (old format)"},
        {"cmdLoadNew", "Load League (new format)"},
        {"cmdSaveNew", "SaveLeague (New Format)"},
        {"cmdZeroStats", "Zero Stats Files"},
        {"cmdExit", "Exit"}};
    for (const auto& [name, caption] : leagueButtons)
        EXPECT_EQ(ButtonCaption(platform::FindControl<QPushButton>(leagues(), name)), caption);
    // Indexed by the optType index k, so optType(3) is "Tailback".
    const char* const types[] = {"Lineman",   "FB/Blocker", "Possession", "Tailback", "Spedster",
                                 "Pocket QB", "Big TE",     "Mobile QB",  "DB",       "Kicker"};
    for (int k = 0; k <= 9; ++k)
        EXPECT_EQ(platform::FindControl<QRadioButton>(playerEditor(), "optType", k)->text(),
                  types[k]);
    // Reads a box's Base colour, the fill behind its text; an index of -1 finds a control that is
    // not one of an array.
    auto base = [&](const std::string& name, int index) {
        return Box(playerEditor(), name, index)->palette().color(QPalette::Base);
    };
    EXPECT_EQ(base("txtRecords", PF::CompletionRate), QColor(255, 192, 192));
    EXPECT_EQ(base("txtRecords", PF::PassAttempts), QColor(Qt::white));
    EXPECT_EQ(base("txtSR", -1), QColor(192, 255, 192));
    EXPECT_EQ(base("txtRushAvg", -1), QColor(255, 192, 192));
    // The transfer screen is light yellow, its Team box white.
    EXPECT_EQ(transfer()->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(Box(transfer(), "txtTransfer")->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(FormsTest, EveryCaptionFitsItsPlace) {
    // A caption is never cut by its place or by the box beside it ("Import Status",
    // "Possession").
    for (QWidget* form : {leagues(), roster(), playerEditor(), transfer()}) {
        form->show();
        for (QWidget* control : form->findChildren<QWidget*>()) {
            int needed = 0;
            if (auto* label = qobject_cast<QLabel*>(control)) {
                // Empty captions have nothing to fit, and word-wrapped labels break onto more
                // lines instead of being cut, so both are skipped; '&' marks a mnemonic and is not
                // drawn, so it is removed before measuring.
                if (label->text().isEmpty() || label->wordWrap()) continue;
                needed = label->fontMetrics().horizontalAdvance(label->text().remove('&'));
            } else if (auto* option = qobject_cast<QAbstractButton*>(control)) {
                // Of the buttons, only radio buttons and check boxes are measured; push buttons
                // and any other kind are skipped.
                if (!qobject_cast<QRadioButton*>(option) && !qobject_cast<QCheckBox*>(option))
                    continue;
                if (option->text().isEmpty()) continue;
                // Where the style puts the caption, and the caption's own width.
                QStyleOptionButton style;
                style.initFrom(option);
                style.text = option->text();
                const bool radio = qobject_cast<QRadioButton*>(option) != nullptr;
                // The left edge of the contents rectangle is where the style starts the caption
                // after the indicator, so needed is that offset plus the text's width: an offset
                // of 20 and a text 60 wide need 80 pixels.
                const QRect contents = option->style()->subElementRect(
                    radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style,
                    option);
                needed = contents.left() + option->fontMetrics().horizontalAdvance(option->text());
            } else {
                continue;
            }
            // Inside a frame a caption also keeps a pixel clear of the frame's border.
            int room = control->width();
            // Only a frame between the control and the form narrows the room; the form itself is
            // never treated as the frame. With a frame 200 wide, a border of 1 and the control at
            // x 120, room is at most 200 - 1 - 1 - 120 = 78.
            if (auto* frame = qobject_cast<QFrame*>(control->parentWidget());
                frame && frame != form)
                room = std::min(room, frame->width() - frame->frameWidth() - 1 - control->x());
            // The message names the form and the control, so a failure shows which caption is cut.
            EXPECT_LE(needed, room)
                << form->objectName().toStdString() << " " << control->objectName().toStdString();
        }
    }
}
