// The roster screen offscreen, by the controls' names: the refresh of a fixture team, the
// penalties box, the prompts of Delete and Swap, drops, Add on a full roster, saving, the close
// box, and a transfer through the transfer screen.

#include "forms_fixture.h"

#include "common/lineup_places.h"
#include "common/team_file.h"
#include "manager/core/team_buffers.h"
#include "platform/palette.h"

#include <QApplication>
#include <QKeyEvent>

#include <cmath>
#include <fstream>
#include <memory>

namespace {

// The colour a roster button's style sheet gives it; empty for the standard look.
std::string ButtonBack(QWidget* form, int row) {
    const QString sheet = platform::FindControl<QPushButton>(form, "cmdNames", row)->styleSheet();
    if (sheet.isEmpty()) return "";
    const int at = sheet.indexOf("background-color: ");
    return sheet.mid(at + 18, 7).toStdString();
}

} // namespace

class RosterFormTest : public FormsTest {
  protected:
    RosterFormTest() {
        ManagerTeam& t = m().CurrentTeam;
        static_cast<Team&>(t) = *MakeTeam(5);
        t.Loaded = true;
        t.Games = 18;
        t.Players[1].num(PF::ImportStatus) = 1;
        t.Players[2].text(PT::Position1) = "P2";
        t.Players[2].num(PF::Rating1) = 2.5f;
        t.Players[3].text(PT::Position2) = "D1";
        t.Players[3].num(PF::Rating2) = 4;
        t.Lineup.at(1, 1, Unit::Offense) = 1;
        t.Lineup.at(2, 1, Unit::Offense) = 2;
        t.Lineup.at(1, 3, Unit::Defense) = 3;
        t.Lineup.at(Specialist::FieldGoalKicker, 1, Unit::SpecialTeams) = 4;
        t.Lineup.at(1, 2, Unit::SpecialTeams) = 5;
        m().League.MaxDressed = 3;
        m().RosterMode = RosterMode::RosterShown;
        w->OpenRosterScreen();
    }
    ManagerTeam& team() { return m().CurrentTeam; }
    bool Shown(int row) {
        return !platform::FindControl<QPushButton>(roster(), "cmdNames", row)->isHidden();
    }
};

TEST_F(RosterFormTest, RefreshShowsTheTeam) {
    EXPECT_TRUE(platform::FindControl<QRadioButton>(roster(), "optOffense", 1)->isChecked());
    EXPECT_TRUE(platform::FindControl<QRadioButton>(roster(), "optDefense", 3)->isChecked());
    for (int row = 1; row <= 5; ++row) {
        EXPECT_TRUE(Shown(row));
        EXPECT_EQ(
            platform::FindControl<QPushButton>(roster(), "cmdNames", row)->text().toStdString(),
            "N" + std::to_string(row));
    }
    EXPECT_FALSE(Shown(6));
    EXPECT_EQ(Label(roster(), "lblOffense", 1), "N1");
    EXPECT_EQ(Label(roster(), "lblOffensePos", 2), "P2");
    EXPECT_EQ(Label(roster(), "lblOffenseRating", 1), "3");
    EXPECT_EQ(Label(roster(), "lblOffenseRating", 2), "2"); // 2.5 to the even neighbour
    EXPECT_EQ(Label(roster(), "lblOffenseRating", 3), "0"); // an empty place
    EXPECT_EQ(Label(roster(), "lblOffenseTotal"), "6");     // 3, then 3 + 2.5 = 5.5 gives 6
    EXPECT_EQ(Label(roster(), "lblDefense", 1), "N3");
    EXPECT_EQ(Label(roster(), "lblDefensePos", 1), "D1");
    EXPECT_EQ(Label(roster(), "lblDefenseRating", 1), "4");
    EXPECT_EQ(Label(roster(), "lblDefenseTotal"), "4");
    EXPECT_EQ(Label(roster(), "lblST1", 3), "N4");
    EXPECT_EQ(Label(roster(), "lblST1", 8), "N4"); // converts entry 0: the field-goal kicker
    EXPECT_EQ(Label(roster(), "lblST2", 1), "N5");
    EXPECT_EQ(Text(roster(), "txtPenAverage"), "5.5");
    EXPECT_EQ(Text(roster(), "txtRushingPercent"), "0.45");
    // Dressed places 1..3 by import status; place 4 keeps the standard look.
    EXPECT_EQ(ButtonBack(roster(), 1), platform::PaletteColor(11).name().toStdString());
    EXPECT_EQ(ButtonBack(roster(), 2), platform::PaletteColor(15).name().toStdString());
    EXPECT_EQ(ButtonBack(roster(), 4), "");

    team().Lineup.at(Specialist::ConvertKicker, 1, Unit::SpecialTeams) = 105;
    w->roster().Refresh();
    EXPECT_EQ(Label(roster(), "lblST1", 8), "N5");

    Click(roster(), "optOffense", 2); // formation 2 holds no one
    EXPECT_EQ(team().OffFormation, 2);
    EXPECT_EQ(Label(roster(), "lblOffense", 1), "");
    EXPECT_EQ(Label(roster(), "lblOffenseTotal"), "0");

    m().RosterMode = RosterMode::RosterHidden;
    w->roster().Refresh();
    for (int row = 1; row <= 72; ++row) EXPECT_FALSE(Shown(row));
}

TEST_F(RosterFormTest, PenaltiesPerGame) {
    Type(roster(), "txtPenTotal", -1, "35");
    EXPECT_EQ(Text(roster(), "txtPenAverage"), "1.944444");
    EXPECT_EQ(team().PenaltyAverage, static_cast<float>(35.0 / 18));
    Type(roster(), "txtRushingPercent", -1, ".6");
    EXPECT_EQ(team().RunFreq, 0.6f);
    // A total beyond 16 bits is refused as it is typed: a beep, and the box keeps its total.
    {
        BeepCounter beeps;
        Box(roster(), "txtPenTotal")->end(false);
        for (int key = 0; key < 3; ++key) Box(roster(), "txtPenTotal")->insert("0");
        EXPECT_EQ(beeps.count, 1);
        EXPECT_EQ(Text(roster(), "txtPenTotal"), "3500");
        EXPECT_EQ(team().PenaltyTotal, 3500);
    }
    // With no games nothing is divided. Every key is taken without a word; the message says why
    // once, when the value is taken.
    team().Games = 0;
    TestDialogs dialogs;
    TypeKeys(roster(), "txtPenTotal", -1, "40");
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(Text(roster(), "txtPenTotal"), "40");
    EXPECT_EQ(team().PenaltyTotal, 40);
    dialogs.AnswerMessage(platform::Answer::Ok);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Box(roster(), "txtPenTotal"), &enter);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].owner, "frmLineups");
    EXPECT_NE(dialogs.shown()[0].text.find("games are 0"), std::string::npos);
    EXPECT_TRUE(std::isfinite(team().PenaltyAverage));
    EXPECT_EQ(Text(roster(), "txtPenAverage"), "194.4444");
}

TEST_F(RosterFormTest, TheNextTeamShowsItsOwnPenaltiesAndDressedColors) {
    Type(roster(), "txtPenTotal", -1, "35");
    ASSERT_NE(ButtonBack(roster(), 2), "");
    // Back on the league screen, Max Dressed lowered to 1, then the next team opened.
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::No); // the average typed is dropped
        Click(roster(), "cmdExit");
    }
    Type(leagues(), "txtMaxDressed", -1, "1");
    static_cast<Team&>(team()) = *MakeTeam(5, "M");
    team().PenaltyAverage = 8.5f;
    w->OpenRosterScreen();
    EXPECT_EQ(Text(roster(), "txtPenTotal"), ""); // no total of the team shown before
    EXPECT_EQ(Text(roster(), "txtPenAverage"), "8.5");
    EXPECT_EQ(ButtonBack(roster(), 1), platform::PaletteColor(15).name().toStdString());
    for (int row = 2; row <= 3; ++row) EXPECT_EQ(ButtonBack(roster(), row), "") << row;
}

TEST_F(RosterFormTest, ExitAsksOnlyWhenTheTeamChangedSinceItWasReadOrSaved) {
    TempDir dir(ScratchName("mgrforms_roster_exit"));
    SetRow(m(), 1, 1, "Ashby", dir.path("ashby.tm"), dir.path("ashby.sts"));
    m().CurrentDivision = 1;
    m().CurrentTeamRow = 1;
    {
        TestDialogs none; // opened and left: no question
        Click(roster(), "cmdExit");
        EXPECT_TRUE(leagues()->isVisible());
    }
    w->OpenRosterScreen();
    w->roster().DropRow(platform::FindControl(roster(), "lblOffense", 4), 5);
    {
        // Cancel stays, by the button and by the close box.
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Cancel);
        dialogs.AnswerMessage(platform::Answer::Cancel);
        Click(roster(), "cmdExit");
        roster()->close();
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[0].text, "Save changes to the team \"Ashby Ashbys\"?");
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoCancel);
        EXPECT_TRUE(roster()->isVisible());
        EXPECT_FALSE(leagues()->isVisible());
    }
    {
        // Yes saves (telling the places the team still lacks), then leaves.
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Yes);
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(roster(), "cmdExit");
        EXPECT_TRUE(leagues()->isVisible());
    }
    auto saved = std::make_unique<Team>();
    ASSERT_TRUE(ReadTeamFile(dir.path("ashby.tm"), *saved, nullptr));
    EXPECT_EQ(saved->Lineup.at(4, 1, Unit::Offense), 5);
    // Saved by Save Team: nothing to ask. Changed again: No leaves without saving.
    w->OpenRosterScreen();
    Click(roster(), "optDefense", 4);
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Ok); // the places the team lacks
        Click(roster(), "cmdSaveTeam");
        Click(roster(), "cmdExit");
        EXPECT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(leagues()->isVisible());
    }
    w->OpenRosterScreen();
    Click(roster(), "optDefense", 2);
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::No);
        roster()->close();
        EXPECT_TRUE(leagues()->isVisible());
    }
    ASSERT_TRUE(ReadTeamFile(dir.path("ashby.tm"), *saved, nullptr));
    EXPECT_EQ(saved->DefFormation, 4);
}

TEST_F(RosterFormTest, DeleteAndSwapTakeOnlyRowsOfTheTeam) {
    for (const char* answer : {"0", "6", "word", ""}) {
        TestDialogs dialogs;
        dialogs.AnswerPrompt(answer);
        Click(roster(), "cmdDeletePlayer");
        EXPECT_EQ(team().NumPlayers, 5) << answer;
        TestDialogs swap;
        swap.AnswerPrompt(answer); // the second number is not asked
        Click(roster(), "cmdSwapPlayers");
        EXPECT_EQ(team().Players[1].text(PT::LastName), "N1") << answer;
    }
    {
        TestDialogs dialogs;
        dialogs.AnswerPrompt("1");
        dialogs.AnswerPrompt("5");
        Click(roster(), "cmdSwapPlayers");
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[0].text, "Number of the first player");
        EXPECT_EQ(dialogs.shown()[1].text, "Number of the second player");
        EXPECT_EQ(dialogs.shown()[1].owner, "frmLineups");
    }
    EXPECT_EQ(Label(roster(), "lblOffense", 1), "N5"); // the place keeps its row
    EXPECT_EQ(platform::FindControl<QPushButton>(roster(), "cmdNames", 5)->text(), "N1");
    TestDialogs dialogs;
    dialogs.AnswerPrompt("3");
    Click(roster(), "cmdDeletePlayer");
    EXPECT_EQ(dialogs.shown()[0].text, "Number of player to delete");
    EXPECT_EQ(team().NumPlayers, 4);
    EXPECT_FALSE(Shown(5));
    EXPECT_EQ(Label(roster(), "lblDefense", 1), ""); // the deleted player's place is empty
    // The field-goal kicker's place follows him from row 4 up to row 3.
    EXPECT_EQ(team().Lineup.at(Specialist::FieldGoalKicker, 1, Unit::SpecialTeams), 3);
    EXPECT_EQ(Label(roster(), "lblST1", Specialist::FieldGoalKicker), "N4");
}

TEST_F(RosterFormTest, DropsOnPlacesAndButtons) {
    auto& form = w->roster();
    form.DropRow(platform::FindControl(roster(), "lblST1", 8), 5);
    EXPECT_EQ(team().Lineup.at(8, 1, Unit::SpecialTeams), 105);
    EXPECT_EQ(Label(roster(), "lblST1", 8), "N5");
    form.DropRow(platform::FindControl(roster(), "lblOffense", 3), 2);
    EXPECT_EQ(team().Lineup.at(3, 1, Unit::Offense), 2);
    EXPECT_EQ(Label(roster(), "lblOffense", 3), "N2");
    form.DropRow(platform::FindControl(roster(), "lblST3", 12), 1);
    EXPECT_EQ(team().Lineup.at(12, 3, Unit::SpecialTeams), 1);
    form.DropRow(platform::FindControl(roster(), "cmdNames", 2), 1); // swap rows 1 and 2
    EXPECT_EQ(team().Players[1].text(PT::LastName), "N2");
    form.DropRow(platform::FindControl(roster(), "cmdDeletePlayer"), 5);
    EXPECT_EQ(team().NumPlayers, 4);
    form.DropRow(platform::FindControl(roster(), "lblOffenseTotal"), 1); // no drop rule
    EXPECT_EQ(team().NumPlayers, 4);
}

TEST_F(RosterFormTest, AddOnAFullRosterIsRefusedAndTheCloseBoxGoesBack) {
    team().NumPlayers = 72;
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(roster(), "cmdAddPlayer");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(team().NumPlayers, 72);
        EXPECT_FALSE(playerEditor()->isVisible());
    }
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::No); // "Save changes?": the 72 rows are dropped
    roster()->close();
    EXPECT_FALSE(roster()->isVisible());
    EXPECT_TRUE(leagues()->isVisible());
    EXPECT_EQ(quits, 0);
}

TEST_F(RosterFormTest, SaveTeamSaysWhenItCannotWrite) {
    TempDir dir(ScratchName("mgrforms_save"));
    SetRow(m(), 1, 1, "Ashby", dir.path("missing/ashby.tm"), dir.path("ashby.sts"));
    m().CurrentDivision = 1;
    m().CurrentTeamRow = 1;
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(roster(), "cmdSaveTeam");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].icon, platform::MessageIcon::Exclamation);
    }
    LeagueRow(m(), 1, 1)->TeamFile = dir.path("ashby.tm");
    {
        // Written; the places the game needs and nobody holds are told all at once.
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(roster(), "cmdSaveTeam");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, "Ashby is saved, but the game will not play it yet.\n" +
                                               EmptyNeededPlacesText(team()));
        EXPECT_EQ(dialogs.shown()[0].owner, "frmLineups");
    }
    EXPECT_EQ(CountLines(Slurp(dir.path("ashby.tm"))), 1 + 122 * 5 + 145);
    // Create Stat File asks first, naming the file, and says when it is written.
    std::ofstream(dir.path("ashby.sts"), std::ios::binary) << LastSeasonStats();
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::No);
        Click(roster(), "cmdStatFile");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoDefaultNo);
        EXPECT_NE(dialogs.shown()[0].text.find(dir.path("ashby.sts")), std::string::npos);
    }
    EXPECT_EQ(Slurp(dir.path("ashby.sts")), LastSeasonStats());
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Yes);
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(roster(), "cmdStatFile");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_NE(dialogs.shown()[1].text.find("now holds every figure 0"), std::string::npos);
    EXPECT_EQ(dialogs.shown()[1].icon, platform::MessageIcon::None);
    EXPECT_EQ(CountLines(Slurp(dir.path("ashby.sts"))), 26 + 73 * 5);
}

TEST_F(RosterFormTest, CopyLineupsAndConvertToDos) {
    Click(roster(), "cmdCopyLineups");
    EXPECT_EQ(Label(roster(), "lblOffense", 5), "N5");
    EXPECT_EQ(Label(roster(), "lblDefense", 1), ""); // row 13: beyond the team, left empty
    EXPECT_EQ(team().Lineup.at(1, 4, Unit::Defense), 0);
    TempDir dir(ScratchName("mgrforms_dos"));
    {
        TestDialogs dialogs;
        dialogs.AnswerPrompt(""); // Cancel: nothing written
        Click(roster(), "cmdConvertDos");
        EXPECT_EQ(dialogs.shown()[0].text, "File name to save the DOS version of the team under?");
    }
    const std::string name = dir.path("team.dos");
    {
        // Written, and said so.
        TestDialogs dialogs;
        dialogs.AnswerPrompt(name);
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(roster(), "cmdConvertDos");
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[1].text,
                  "The DOS version of the team is written to \"" + name + "\".");
        EXPECT_EQ(dialogs.shown()[1].icon, platform::MessageIcon::None);
    }
    EXPECT_EQ(CountLines(Slurp(name)), 45 * 5 + 9);
    TestDialogs dialogs;
    dialogs.AnswerPrompt(name);
    dialogs.AnswerMessage(platform::Answer::No); // an existing file: replaced only after Yes
    std::filesystem::resize_file(name, 0);
    Click(roster(), "cmdConvertDos");
    EXPECT_EQ(Slurp(name), "");
}

TEST_F(RosterFormTest, TransferThroughTheTransferScreen) {
    TempDir dir(ScratchName("mgrforms_transfer"));
    m().League.NumDivisions = 2;
    m().League.TeamsInDivision[1] = 3;
    m().League.TeamsInDivision[2] = 2;
    const char* const cities[] = {"Ashby", "Brill", "Corran", "Dunlow", "Elstow"};
    for (int k = 0; k < 5; ++k) {
        const int d = k < 3 ? 1 : 2, r = k < 3 ? k + 1 : k - 2;
        const std::string file = dir.path(std::string(cities[k]) + ".tm");
        SetRow(m(), d, r, cities[k], file, dir.path(std::string(cities[k]) + ".sts"));
        ASSERT_TRUE(WriteTeamFile(file, *MakeTeam(k == 0 ? 5 : 2, cities[k]), nullptr));
    }
    m().CurrentDivision = 1;
    m().CurrentTeamRow = 1;
    {
        TestDialogs dialogs;
        dialogs.AnswerPrompt("2");
        Click(roster(), "cmdTransferPlayer");
        EXPECT_EQ(dialogs.shown()[0].text, "Number of player to transfer");
    }
    EXPECT_TRUE(transfer()->isVisible());
    EXPECT_TRUE(roster()->isVisible()); // the roster screen stays usable
    EXPECT_EQ(Label(transfer(), "lblTeamList"),
              " 1 Ashby\n 2 Brill\n 3 Corran\n 4 Dunlow\n 5 Elstow\n");
    EXPECT_EQ(Label(transfer(), "lblTransferPlayer"), "Transfer FN2 N2 to:");
    // An empty box does nothing; a box naming no team of the list says so and moves nobody.
    for (const char* box : {"", "0", "6", "word"}) {
        TestDialogs dialogs;
        if (*box) dialogs.AnswerMessage(platform::Answer::Ok);
        Type(transfer(), "txtTransfer", -1, box);
        Click(transfer(), "cmdOKTransfer");
        EXPECT_EQ(team().NumPlayers, 5) << box;
        EXPECT_TRUE(transfer()->isVisible());
        if (*box) {
            ASSERT_EQ(dialogs.shown().size(), 1u) << box;
            EXPECT_EQ(dialogs.shown()[0].text,
                      std::string("There is no team ") + box + " in this league");
        }
    }
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Ok); // the places the team lacks
        Type(transfer(), "txtTransfer", -1, "4");
        Click(transfer(), "cmdOKTransfer");
        ASSERT_EQ(dialogs.shown().size(), 1u);
    }
    EXPECT_FALSE(transfer()->isVisible());
    EXPECT_EQ(team().NumPlayers, 4);
    EXPECT_FALSE(Shown(5));
    Team dunlow;
    ASSERT_TRUE(ReadTeamFile(dir.path("Dunlow.tm"), dunlow, nullptr));
    EXPECT_EQ(dunlow.NumPlayers, 3);
    EXPECT_EQ(dunlow.Players[3].text(PT::LastName), "N2");
    Team ashby;
    ASSERT_TRUE(ReadTeamFile(dir.path("Ashby.tm"), ashby, nullptr));
    EXPECT_EQ(ashby.NumPlayers, 4);
    // To the team being edited: refused with a message.
    {
        TestDialogs dialogs;
        dialogs.AnswerPrompt("1");
        Click(roster(), "cmdTransferPlayer");
        dialogs.AnswerMessage(platform::Answer::Ok);
        Type(transfer(), "txtTransfer", -1, "1");
        Click(transfer(), "cmdOKTransfer");
        ASSERT_EQ(dialogs.shown().size(), 2u);
    }
    EXPECT_EQ(team().NumPlayers, 4);
    Click(transfer(), "cmdExitTransfer");
    EXPECT_FALSE(transfer()->isVisible());
}

// The transfer screen names whom it moves, and the number typed last time is replaced by the
// first key, not added to: "2" after "2" is team 2, not 22.
TEST_F(RosterFormTest, TheTransferScreenNamesThePlayerAndSelectsTheTeamBox) {
    team().Players[3].text(PT::FirstName) = "Ansel";
    team().Players[3].text(PT::LastName) = "Quaye";
    w->roster().DropRow(platform::FindControl(roster(), "cmdTransferPlayer"), 3);
    EXPECT_EQ(Label(transfer(), "lblTransferPlayer"), "Transfer Ansel Quaye to:");
    Type(transfer(), "txtTransfer", -1, "2");
    Click(transfer(), "cmdExitTransfer");
    w->roster().DropRow(platform::FindControl(roster(), "cmdTransferPlayer"), 1);
    EXPECT_EQ(Label(transfer(), "lblTransferPlayer"), "Transfer FN1 N1 to:");
    QLineEdit* box = Box(transfer(), "txtTransfer");
    EXPECT_EQ(box->selectedText().toStdString(), "2");
    QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
    QApplication::sendEvent(box, &two);
    EXPECT_EQ(Text(transfer(), "txtTransfer"), "2");

    // A change on the roster screen while the transfer screen is open puts another player in
    // the row to move: he is named before anything moves.
    {
        TestDialogs dialogs;
        dialogs.AnswerPrompt("1");
        dialogs.AnswerPrompt("3");
        Click(roster(), "cmdSwapPlayers");
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(transfer(), "cmdOKTransfer");
        ASSERT_EQ(dialogs.shown().size(), 3u);
    }
    EXPECT_EQ(Label(transfer(), "lblTransferPlayer"), "Transfer Ansel Quaye to:");
    EXPECT_EQ(team().NumPlayers, 5);
    Click(transfer(), "cmdExitTransfer");
}

TEST_F(RosterFormTest, TransferTakesOnlyRowsOfTheTeam) {
    for (const char* answer : {"0", "6", "word", ""}) {
        TestDialogs dialogs;
        dialogs.AnswerPrompt(answer);
        Click(roster(), "cmdTransferPlayer");
        EXPECT_FALSE(transfer()->isVisible()) << answer;
    }
    w->roster().DropRow(platform::FindControl(roster(), "cmdTransferPlayer"), 3);
    EXPECT_TRUE(transfer()->isVisible());
    EXPECT_EQ(m().PlayerToMove, 3);
    transfer()->close(); // the close box does what Exit does
    EXPECT_FALSE(transfer()->isVisible());
    EXPECT_EQ(team().NumPlayers, 5);
}

TEST_F(RosterFormTest, ConvertToDosRefusesAFileOfTheLeague) {
    TempDir dir(ScratchName("mgrforms_dosown"));
    const std::string own = dir.file("ashby.tm", "the team file");
    SetRow(m(), 1, 1, "Ashby", own, dir.path("ashby.sts"));
    m().CurrentDivision = 1;
    m().CurrentTeamRow = 1;
    TestDialogs dialogs;
    dialogs.AnswerPrompt(own);
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(roster(), "cmdConvertDos");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(Slurp(own), "the team file");
}

TEST_F(RosterFormTest, ARosterButtonKeepsTheFormsFontWhenItsColorChanges) {
    // Row 1 turns from light cyan to white and back: its caption stays in the form's font, as
    // the buttons that never changed colour show theirs.
    const QFont design = roster()->font();
    for (int turn = 0; turn < 2; ++turn) {
        team().Players[1].num(PF::ImportStatus) = turn == 0 ? 0 : 1;
        w->roster().Refresh();
        for (int row : {1, 2}) {
            const QFontInfo shown(
                platform::FindControl<QPushButton>(roster(), "cmdNames", row)->fontInfo());
            EXPECT_EQ(shown.pixelSize(), QFontInfo(design).pixelSize()) << turn << " " << row;
            EXPECT_EQ(shown.family().toStdString(), QFontInfo(design).family().toStdString())
                << turn << " " << row;
        }
    }
}

TEST_F(RosterFormTest, TheTransferListOfAFullLeagueShowsEveryTeam) {
    // 4 divisions of 8: 32 lines, more than the designed place holds; the screen grows so that
    // every line shows above the Team box. A short list keeps the designed screen.
    m().League.NumDivisions = 4;
    for (int d = 1; d <= 4; ++d) {
        m().League.TeamsInDivision[d] = 8;
        for (int r = 1; r <= 8; ++r)
            SetRow(m(), d, r, "City" + std::to_string(8 * (d - 1) + r), "t.tm", "t.sts");
    }
    auto* list = platform::FindControl<QLabel>(transfer(), "lblTeamList");
    auto* box = Box(transfer(), "txtTransfer");
    auto* ok = platform::FindControl<QPushButton>(transfer(), "cmdOKTransfer");
    const int designedBox = box->y();
    w->roster().DropRow(platform::FindControl(roster(), "cmdTransferPlayer"), 1);
    // The label holds its 32 lines as it lays them out, and they end above the Team box.
    EXPECT_GT(list->sizeHint().height(), platform::TwipsToPixels(4620));
    EXPECT_GE(list->height(), list->sizeHint().height());
    EXPECT_GT(box->y(), list->geometry().bottom());
    EXPECT_LE(ok->geometry().bottom(), transfer()->height());
    EXPECT_GT(box->y(), designedBox);

    m().League.NumDivisions = 1;
    m().League.TeamsInDivision[1] = 3;
    w->roster().DropRow(platform::FindControl(roster(), "cmdTransferPlayer"), 1);
    EXPECT_EQ(box->y(), designedBox);
    EXPECT_EQ(transfer()->height(), platform::TwipsToPixels(6255));
}

TEST_F(RosterFormTest, ATransferThatEmptiesPlacesTheGameNeedsSaysWhich) {
    TempDir dir(ScratchName("mgrforms_transfer_places"));
    m().League.NumDivisions = 1;
    m().League.TeamsInDivision[1] = 2;
    SetRow(m(), 1, 1, "Ashby", dir.path("ashby.tm"), dir.path("ashby.sts"));
    SetRow(m(), 1, 2, "Brill", dir.path("brill.tm"), dir.path("brill.sts"));
    ASSERT_TRUE(WriteTeamFile(dir.path("brill.tm"), *MakeTeam(2, "B"), nullptr));
    m().CurrentDivision = 1;
    m().CurrentTeamRow = 1;
    // Every place the game needs holds rows 1..4; row 5 kicks off, row 4 punts.
    ForEachPlayerPlace([&](const LineupPlace& p) {
        team().Lineup.at(p.slot, p.formation, p.unit) = IsNeededPlace(p) ? (p.slot - 1) % 4 + 1 : 0;
    });
    team().Lineup.at(Specialist::KickoffKicker, 1, Unit::SpecialTeams) = 5;
    ASSERT_FALSE(HasEmptyNeededPlace(team()));
    // Row 2 (N2) leaves: his places empty, the players after him move up with theirs.
    m().PlayerToMove = 2;
    w->OpenTransferScreen();
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Ok);
        Type(transfer(), "txtTransfer", -1, "2");
        Click(transfer(), "cmdOKTransfer");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        const std::string& told = dialogs.shown()[0].text;
        EXPECT_EQ(told, "Ashby is saved, but the game will not play it yet.\n" +
                            EmptyNeededPlacesText(team()));
        EXPECT_NE(told.find("\n  Offence with 3 receivers: places 2, 6 and 10\n"),
                  std::string::npos)
            << told;
        EXPECT_NE(told.find("\n  Specialists: places 2 (punter) and 6 (punt returner 1)\n"),
                  std::string::npos)
            << told;
        EXPECT_EQ(dialogs.shown()[0].icon, platform::MessageIcon::Exclamation);
    }
    EXPECT_FALSE(transfer()->isVisible());
    EXPECT_EQ(team().NumPlayers, 4);
    // A player who holds no place the game needs leaves without a word.
    for (const LineupPlace& p : NeededPlaces()) team().Lineup.at(p.slot, p.formation, p.unit) = 1;
    m().PlayerToMove = 4;
    w->OpenTransferScreen();
    {
        TestDialogs none;
        Type(transfer(), "txtTransfer", -1, "2");
        Click(transfer(), "cmdOKTransfer");
    }
    EXPECT_FALSE(transfer()->isVisible());
    EXPECT_EQ(team().NumPlayers, 3);
}

TEST_F(RosterFormTest, AnExportAloneIsNoEdit) {
    TempDir dir(ScratchName("mgrforms_export_edit"));
    SetRow(m(), 1, 1, "Ashby", dir.path("ashby.tm"), dir.path("ashby.sts"));
    m().CurrentDivision = 1;
    m().CurrentTeamRow = 1;
    // The team as opened: its summary lines are not the ones the export builds.
    ASSERT_EQ(team().Players[1].text(PT::SummaryLine), "");
    const std::string name = dir.path("team.dos");
    auto exportTeam = [&] {
        TestDialogs dialogs;
        dialogs.AnswerPrompt(name);
        if (std::filesystem::exists(name)) dialogs.AnswerMessage(platform::Answer::Yes);
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(roster(), "cmdConvertDos");
    };
    exportTeam();
    EXPECT_NE(team().Players[1].text(PT::SummaryLine), ""); // rebuilt in memory
    {
        TestDialogs none; // nothing changed: Exit asks nothing
        Click(roster(), "cmdExit");
        EXPECT_TRUE(leagues()->isVisible());
    }
    // An edit before the export is still an edit after it.
    w->OpenRosterScreen();
    Click(roster(), "optOffense", 3);
    exportTeam();
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Cancel);
    Click(roster(), "cmdExit");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Save changes to the team \"Ashby Ashbys\"?");
    EXPECT_TRUE(roster()->isVisible());
}
