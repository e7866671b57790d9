// The lineup form on screen: its design, the display of the fixture team, drops delivered as
// drop events, the press on a roster button, the import check, the exit and Save Team.
#include "game/engine/window_ops.h"
#include "game_forms_fixture.h"

#include "common/team_file.h"
#include "game/engine/setup.h"
#include "game/window/core/lineup_form_view.h"
#include "game/window/forms/game_lineups_form_table.h"
#include "platform/palette.h"

#include <filesystem>
#include <memory>

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QMessageBox>
#include <QRadioButton>

using namespace game_forms;

namespace {
// Short names for the two sides, used as indexes into g().team and g().side.
constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;

// A roster button's color is seen only through its style sheet: the check looks for the palette
// color's name anywhere in the sheet's text.
bool HasColor(QWidget* button, int code) {
    return button->styleSheet().contains(platform::PaletteColor(code).name());
}
} // namespace

// Two passes: at QuarterSeconds 0 all 46 visitors show, and at 120 only the first 40 (MaxDressed)
// do, out of 72 roster buttons; the main window stays hidden while the form is open.
TEST_F(GameFormsTest, LineupDisplayOfTheFixtureTeam) {
    // The check on row 9 below expects the injured color, not the import color, once he has games
    // left to miss.
    gamesInjured(V, 9) = 2; // an injured import
    for (const int seconds : {0, 120}) {
        g().state.QuarterSeconds = seconds;
        OpenLineups(V);
        EXPECT_TRUE(window->isHidden());
        EXPECT_EQ(lineups().windowTitle(), "VUD - Choose Lineup");
        // 46 is the visitors' roster size and 40 the fixture's MaxDressed, so the hidden rows
        // differ between the passes.
        const int lastShown = seconds == 0 ? 46 : 40;
        for (int i = 1; i <= 72; ++i)
            EXPECT_EQ(!on(&lineups(), "cmdNames", i)->isHidden(), i <= lastShown) << i;
        EXPECT_EQ(text(&lineups(), "cmdNames", 4), g().team[V].Players[4].text(PT::LastName));
        EXPECT_TRUE(HasColor(on(&lineups(), "cmdNames", 1), DressedColor));
        EXPECT_TRUE(HasColor(on(&lineups(), "cmdNames", 2), ImportColor));
        EXPECT_TRUE(HasColor(on(&lineups(), "cmdNames", 9), InjuredColor));
        EXPECT_FALSE(HasColor(on(&lineups(), "cmdNames", 44), ImportColor)); // undressed
        // The radio buttons are indexed by formation number, so the checked one must match the
        // team's formation.
        EXPECT_TRUE(
            on<QRadioButton>(&lineups(), "optOffense", g().team[V].OffFormation)->isChecked());
        EXPECT_TRUE(
            on<QRadioButton>(&lineups(), "optDefense", g().team[V].DefFormation)->isChecked());
        EXPECT_EQ(text(&lineups(), "lblOffenseTotal"), std::to_string(g().team[V].OffenseTotal));
        EXPECT_EQ(text(&lineups(), "lblDefenseTotal"), std::to_string(g().team[V].DefenseTotal));
        EXPECT_EQ(text(&lineups(), "lblDBTotal"), std::to_string(g().team[V].DBTotal));
        // Exit must hand control back to the main window, or the next pass could not open the form
        // again.
        lineups().Exit();
        EXPECT_FALSE(window->isHidden());
    }
}

// The expected totals fit rounding half to even after each addition: 1.5 goes to 2, 3.5 to 4, and
// 0.5 to 0, so the offense sums to 24 and the defense stays at 0.
TEST_F(GameFormsTest, TotalsRoundAfterEachAdditionAndDBTotalFollowsTheAlignment) {
    GameTeam& t = g().team[V];
    for (int place = 1; place <= 12; ++place) {
        t.Lineup.at(place, t.OffFormation, Unit::Offense) = place;
        t.Lineup.at(place, 2, Unit::Defense) = 12 + place;
        t.Players[place].num(PF::Rating1) = 1.5f;      // 2, 4, 6 ... 24, not 18
        t.Players[12 + place].num(PF::Rating1) = 0.5f; // stays 0, not 6
    }
    // Player 24 sits at defensive place 12, which lies inside 7..12, so his 9 is both the defense
    // total and the DB total.
    t.Players[24].num(PF::Rating1) = 9;
    t.DefFormation = 2; // 426: places 7..12
    OpenLineups(V);
    // A single place shows its rating unrounded, while the totals are rounded.
    EXPECT_EQ(text(&lineups(), "lblOffenseRating", 1), "1.5");
    EXPECT_EQ(text(&lineups(), "lblOffenseTotal"), "24");
    EXPECT_EQ(text(&lineups(), "lblDefenseTotal"), "9");
    EXPECT_EQ(text(&lineups(), "lblDBTotal"), "9");
    // 435: places 8..12 only.
    on<QRadioButton>(&lineups(), "optDefense", 1)->click();
    // Clicking the radio button changes the team's formation itself, and the DB total is then
    // recomputed for places 8..12.
    EXPECT_EQ(t.DefFormation, 1);
    EXPECT_EQ(text(&lineups(), "lblDBTotal"), std::to_string(t.DBTotal));
}

// A convert entry of 100 plus a row names that row (105 gives row 5); 0 and 100 name no row, and
// the label then shows the field goal kicker, set to row 3.
TEST_F(GameFormsTest, ConvertsLabel) {
    GameTeam& t = g().team[V];
    t.Lineup.at(Specialist::FieldGoalKicker, SpecialFormation::Specialists, Unit::SpecialTeams) = 3;
    for (const auto& [entry, row] : {std::pair{0, 3}, std::pair{100, 3}, std::pair{105, 5}}) {
        t.Lineup.at(Specialist::ConvertKicker, SpecialFormation::Specialists, Unit::SpecialTeams) =
            entry;
        OpenLineups(V);
        EXPECT_EQ(text(&lineups(), "lblST1", 8), t.Players[row].text(PT::LastName)) << entry;
        lineups().Exit();
    }
}

// Player 20 matches the offense label of place 3 at positions 2 and 5 and has ZZ elsewhere, so a
// drop on that place shows how matches are chosen.
TEST_F(GameFormsTest, DropsIntoPlacesAndOntoRosterButtons) {
    GameTeam& t = g().team[V];
    const int f = t.OffFormation;
    const std::string label = g().tables.Label(3, f, Unit::Offense);
    PlayerRecord& p = t.Players[20];
    for (int k : {PT::Position1, PT::Position2, PT::Position3, PT::Position4, PT::Position5})
        p.text(k) = "ZZ";
    p.text(PT::Position2) = label;
    p.text(PT::Position5) = label;
    p.num(PF::Rating2) = 3;
    p.num(PF::Rating5) = 6.5f;
    // SelectedPlayer is set to 8 so the test can show that drops leave it alone.
    g().call.SelectedPlayer = 8;
    OpenLineups(V);

    // The drag's caption becomes the label's text, whatever the player's name is.
    DropOn("lblOffense", 3, 20, "Dragged");
    EXPECT_EQ(text(&lineups(), "lblOffense", 3), "Dragged");
    EXPECT_EQ(text(&lineups(), "lblOffenseRating", 3), "6.5"); // the last match decides
    EXPECT_EQ(t.Lineup.at(3, f, Unit::Offense), 20);
    EXPECT_EQ(text(&lineups(), "lblOffenseTotal"), std::to_string(t.OffenseTotal));
    EXPECT_EQ(g().call.SelectedPlayer, 8);

    // No match: the rating shown stays.
    const std::string kept = text(&lineups(), "lblDefenseRating", 4);
    // The place still takes the player and the caption even when no position matches.
    DropOn("lblDefense", 4, 20, "Dragged");
    EXPECT_EQ(text(&lineups(), "lblDefense", 4), "Dragged");
    EXPECT_EQ(text(&lineups(), "lblDefenseRating", 4), kept);

    // A drop on specialists place 8 stores 100 plus the row (107 for row 7), while the kickoff
    // team's place 12 stores the plain row.
    DropOn("lblST1", 8, 7, "Seven");
    EXPECT_EQ(t.Lineup.at(8, SpecialFormation::Specialists, Unit::SpecialTeams), 107);
    EXPECT_EQ(text(&lineups(), "lblST1", 8), "Seven");
    DropOn("lblST3", 12, 7, "Seven");
    EXPECT_EQ(t.Lineup.at(12, SpecialFormation::KickoffTeam, Unit::SpecialTeams), 7);

    // A roster button on another: the rows change places.
    const std::string third = t.Players[3].text(PT::LastName);
    const std::string thirtieth = t.Players[30].text(PT::LastName);
    // A drop of row 30 on roster button 3 swaps the two rows, so each button then shows the
    // other's name.
    DropOn("cmdNames", 3, 30, thirtieth);
    EXPECT_EQ(text(&lineups(), "cmdNames", 3), thirtieth);
    EXPECT_EQ(text(&lineups(), "cmdNames", 30), third);

    // A drop on anything else, or of other data, does nothing.
    const Team before = t;
    // Position labels and the help label are not drop targets.
    DropOn("lblOffensePos", 3, 21, "X");
    DropOn("lblHelp", -1, 21, "X");
    // Plain text, even a row number, is not roster drag data.
    QMimeData other;
    other.setText("21");
    // The drop is sent even after its entry, so the drop handler's own refusal is tested and not
    // only the entry check.
    QDragEnterEvent enterFirst(QPoint(4, 4), Qt::MoveAction, &other, Qt::LeftButton,
                               Qt::ControlModifier);
    QCoreApplication::sendEvent(on(&lineups(), "lblOffense", 5), &enterFirst);
    QDropEvent drop(QPointF(4, 4), Qt::MoveAction, &other, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(on(&lineups(), "lblOffense", 5), &drop);
    EXPECT_EQ(t.Lineup.Place, before.Lineup.Place);
    // Only a roster button's drag is taken.
    QDragEnterEvent enterOther(QPoint(4, 4), Qt::MoveAction, &other, Qt::LeftButton,
                               Qt::ControlModifier);
    QCoreApplication::sendEvent(on(&lineups(), "lblOffense", 5), &enterOther);
    // A refused entry means Qt would not deliver the drop at all.
    EXPECT_FALSE(enterOther.isAccepted());
    std::unique_ptr<QMimeData> ours(RosterDragData(21, "X"));
    QDragEnterEvent enter(QPoint(4, 4), Qt::MoveAction, ours.get(), Qt::LeftButton,
                          Qt::ControlModifier);
    QCoreApplication::sendEvent(on(&lineups(), "lblOffense", 5), &enter);
    // Only drag data built by RosterDragData is accepted at entry.
    EXPECT_TRUE(enter.isAccepted());
}

// startDrag is replaced by a recorder, so no real drag begins; a plain left or right press opens
// the player form on that row, and only Control alone starts a drag.
TEST_F(GameFormsTest, MouseDownOnARosterButton) {
    std::vector<int> drags;
    OpenLineups(V);
    lineups().startDrag = [&](int row) { drags.push_back(row); };
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
        bool playerForm;
        bool drag;
    };
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, true, false},
        {Qt::RightButton, Qt::NoModifier, true, false},
        {Qt::LeftButton, Qt::ControlModifier, false, true},
        {Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, false, false},
        {Qt::LeftButton, Qt::AltModifier, false, false},
        {Qt::LeftButton, Qt::ShiftModifier, false, false},
    };
    g().call.SelectedPlayer = 8;
    for (const Case& c : cases) {
        drags.clear();
        Press(5, c.button, c.keys);
        // The modifier value is printed with a failure to name the case.
        EXPECT_EQ(players().isVisible(), c.playerForm) << int(c.keys);
        EXPECT_EQ(lineups().isVisible(), !c.playerForm);
        EXPECT_EQ(drags, c.drag ? std::vector<int>{5} : std::vector<int>{});
        if (c.playerForm) {
            EXPECT_EQ(players().screen().row, 5);
            EXPECT_EQ(text(&players(), "txtNames", 2), player(V, 5).text(PT::LastName));
            // Return must bring back the lineup form before the next case presses again.
            players().Return();
            EXPECT_TRUE(lineups().isVisible());
        }
    }
    // Neither the player form nor a drag changes SelectedPlayer, and the main window stays hidden
    // throughout.
    EXPECT_EQ(g().call.SelectedPlayer, 8);
    EXPECT_TRUE(window->isHidden());
}

// MaxImports 3; imports in rows 2, 5, 9 and 50; MaxDressed 40.
TEST_F(GameFormsTest, ImportCheckOnExit) {
    // The fixture's home lineup is legal, so Exit closes the form with no box.
    OpenLineups(H);
    lineups().Exit();
    EXPECT_FALSE(lineups().isVisible());
    EXPECT_FALSE(window->isHidden());

    OpenLineups(H);
    // Swapping import row 50 into row 12 dresses a fourth import (rows 2, 5, 9 and the new 12)
    // against MaxImports 3.
    DropOn("cmdNames", 12, 50, player(H, 50).text(PT::LastName));
    // The answer is queued before Exit, because the box appears during Exit.
    dialogs.AnswerMessage(platform::Answer::Ok);
    lineups().Exit();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].owner, "frmLineups");
    EXPECT_EQ(dialogs.shown()[0].text, "Too many imports dressed");
    EXPECT_EQ(dialogs.shown()[0].caption, "Illegal Lineup");
    EXPECT_EQ(dialogs.shown()[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_TRUE(lineups().isVisible());
    EXPECT_TRUE(window->isHidden());
    // The close box does what Exit does.
    dialogs.AnswerMessage(platform::Answer::Ok);
    // Closing the window runs the same check, which refuses again and shows a second box.
    lineups().close();
    EXPECT_TRUE(lineups().isVisible());
    EXPECT_EQ(dialogs.shown().size(), 2u);
    // Exchanging back makes the lineup legal again.
    DropOn("cmdNames", 50, 12, player(H, 12).text(PT::LastName));
    lineups().close();
    EXPECT_FALSE(lineups().isVisible());
    EXPECT_FALSE(window->isHidden());
}

// The box of an illegal lineup, the Qt box itself in the program's event loop, with the main
// window hidden behind the form: one OK returns to the form, to mend the lineup, and nothing
// ends the program or runs the check again.
TEST_F(GameFormsTest, OneOkOfTheIllegalLineupBoxReturnsToTheForm) {
    OpenLineups(H);
    DropOn("cmdNames", 12, 50, player(H, 50).text(PT::LastName));
    // The Exit runs with real Qt boxes; the handler clicks OK on the one box, and the run counts
    // the boxes, their parents and any quit requests.
    const QtDialogsRun run =
        RunWithQtDialogs([&] { lineups().Exit(); },
                         [](QDialog& box) {
                             auto* message = qobject_cast<QMessageBox*>(&box);
                             ASSERT_NE(message, nullptr);
                             EXPECT_EQ(message->text(), "Too many imports dressed");
                             message->button(QMessageBox::Ok)->click();
                         });
    EXPECT_EQ(run.dialogs, 1);
    EXPECT_EQ(run.quits, 0) << "the program would have ended";
    ASSERT_EQ(run.parents.size(), 1u);
    // The box is parented to the form, because the main window is hidden behind it.
    EXPECT_EQ(run.parents[0], &lineups());
    EXPECT_TRUE(lineups().isVisible());
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(quits, 0);
    // Mended, the lineup lets the player back to the game.
    DropOn("cmdNames", 50, 12, player(H, 12).text(PT::LastName));
    lineups().Exit();
    EXPECT_FALSE(lineups().isVisible());
    EXPECT_FALSE(window->isHidden());
}

// Visitors have the ball in the second quarter; the computer's side and the touchdown flag choose
// which panel Exit must show again after all three are hidden.
TEST_F(GameFormsTest, ExitShowsThePanelsForTheGameAsItStands) {
    struct Case {
        int computerRole, touchdown;
        const char* shown;
    };
    for (const Case c :
         {Case{V, 0, "fraDefense1"}, Case{H, 1, "fraOptions"}, Case{H, 0, "fraOffense1"}}) {
        g().state.Quarter = 2;
        g().state.QuarterSeconds = 100;
        g().state.Possession = V;
        g().options.ComputerRole = c.computerRole;
        g().result.TouchdownFlag = c.touchdown;
        // A touchdown leaves the convert choice pending, which Exit must keep.
        g().state.PendingChoice = c.touchdown ? PendingChoice::ConvertChoice : PendingChoice::None;
        ::HideOffensePanel(g());
        ::HideDefensePanel(g());
        ::HideOptionsFrame(g());
        OpenLineups(V);
        lineups().Exit();
        EXPECT_FALSE(window->isHidden());
        EXPECT_TRUE(shown(c.shown)) << c.shown;
        if (c.touchdown) {
            EXPECT_EQ(g().state.PendingChoice, PendingChoice::ConvertChoice);
            EXPECT_EQ(static_cast<QRadioButton*>(control("optOffense", 1))->text(), "Convert");
            EXPECT_TRUE(shown("fraOffense1"));
        } else if (c.computerRole == H) {
            EXPECT_TRUE(enabled("cmdOPlay", 1));
            EXPECT_FALSE(shown("fraOptions"));
        } else {
            EXPECT_FALSE(shown("fraOffense1"));
        }
    }
}

// The first save writes the file without a box; a save into a folder that does not exist shows a
// message containing "not saved".
TEST_F(GameFormsTest, SaveTeamSaysWhenItFails) {
    TempDir dir("vud_lineups_form_save");
    g().league.Teams[1].TeamFile = dir.path("saved.tm");
    OpenLineups(V);
    static_cast<QPushButton*>(on(&lineups(), "cmdSaveNew"))->click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(Slurp(dir.path("saved.tm")).empty());

    g().league.Teams[1].TeamFile = dir.path("no such folder/saved.tm");
    // The OK is queued before the click that shows the failure box.
    dialogs.AnswerMessage(platform::Answer::Ok);
    static_cast<QPushButton*>(on(&lineups(), "cmdSaveNew"))->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_NE(dialogs.shown()[0].text.find("not saved"), std::string::npos);
    EXPECT_EQ(dialogs.shown()[0].caption, "VIZ Evuzezav uro Durizad");
}

// Save Team over a team file another program changed since the side was read: the question
// names the file, the player it holds now, where else he is and where a Yes leaves him, with No
// as its default; No writes nothing, Yes writes the side.
TEST_F(GameFormsTest, SaveTeamAsksBeforeItWritesOverAFileChangedSinceItWasRead) {
    // The fixture team is copied to a temporary file and read again, so the side in memory matches
    // that file.
    TempDir dir("vud_lineups_form_changed");
    const std::string path = dir.path("visitors.tm");
    std::filesystem::copy_file(g().league.Teams[1].TeamFile, path);
    g().league.Teams[1].TeamFile = path;
    std::string error;
    ASSERT_TRUE(LoadVisitorTeam(g(), &error)) << error;
    // Another program adds a player.
    auto other = std::make_unique<Team>();
    ASSERT_TRUE(ReadTeamFile(path, *other, &error)) << error;
    // Rows are 1-based, so the pre-increment puts the new player at the next free row.
    PlayerRecord& added = other->Players[++other->NumPlayers];
    added = other->Players[1];
    added.text(PT::FirstName) = "Zed";
    added.text(PT::LastName) = "Other";
    added.text(PT::PlayerId) = "ZZ1";
    ASSERT_TRUE(WriteTeamFile(path, *other, &error)) << error;
    const std::string byOther = Slurp(path);

    OpenLineups(V);
    const std::string question =
        "The team file \"" + path +
        "\" has changed since this program read it: another program, or an edit by hand, wrote "
        "it since. It now holds Zed Other, who is not on the team here. Zed Other is on no "
        "other team of the league. Saving writes the team as it is here over that change. After "
        "a Yes, Zed Other is on no team of the league. To keep both changes, answer No, then "
        "choose the team again in New Game, which starts a new game, and redo the edit. Save "
        "anyway?";
    // With No, no data is written: the file stays byte for byte as the other program left it.
    dialogs.AnswerMessage(platform::Answer::No);
    static_cast<QPushButton*>(on(&lineups(), "cmdSaveNew"))->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, question);
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(dialogs.shown()[0].owner, "frmLineups");
    EXPECT_EQ(Slurp(path), byOther);

    // With Yes, the same question is asked and the file then holds the side exactly as
    // FormatTeamFile writes it.
    dialogs.AnswerMessage(platform::Answer::Yes);
    static_cast<QPushButton*>(on(&lineups(), "cmdSaveNew"))->click();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, question);
    EXPECT_EQ(Slurp(path), FormatTeamFile(g().team[V]));
    lineups().Exit();
}
