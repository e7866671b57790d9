// The player form offscreen, by the controls' names: the number rule, the type buttons, the
// Calculate checks and worked examples, the averages shown on opening, the ID check on Return,
// the save at Return and the close box.

#include "forms_fixture.h"

#include "common/team_file.h"

#include <QApplication>
#include <QCheckBox>

// Drives the player form offscreen through the controls' names, checking both the live
// PlayerRecord in the model and the team file that Return writes. The constructor gives the model
// a three-player team with 18 games and ties league row 1 of division 1 to a team file in a
// scratch directory. That file is not created until a save, so the tests use its absence to show
// that nothing was written. Each test opens a row, or presses Add on the roster, before touching
// the form; Return and the close box go back to the roster, after which another row may be opened.
// Each TestDialogs scope queues the answers for the messages a step raises and records what was
// shown.
class PlayerFormTest : public FormsTest {
  protected:
    // Loaded and the 18 games are set after the team is copied in, so the copy cannot overwrite
    // them. The selected division and row point Return at teamFile. The roster screen opens last,
    // so its cmdNames buttons exist when Open clicks one.
    PlayerFormTest() : dir(ScratchName("mgrforms_players")) {
        ManagerTeam& t = m().CurrentTeam;
        // Assigns only the Team part of the ManagerTeam from a fresh three-player team.
        static_cast<Team&>(t) = *MakeTeam(3);
        t.Loaded = true;
        t.Games = 18;
        teamFile = dir.path("team.tm");
        SetRow(m(), 1, 1, "Ashby", teamFile, dir.path("team.sts"));
        m().CurrentDivision = 1;
        m().CurrentTeamRow = 1;
        m().RosterMode = RosterMode::RosterShown;
        w->OpenRosterScreen();
    }
    // Returns a reference to the live record, so a test can preset values before Open and read
    // back what the form stored. It defaults to row 1, the row most tests open.
    PlayerRecord& p(int row = 1) { return m().CurrentTeam.Players[row]; }
    // A plain press on roster button row opens the player form on it.
    void Open(int row) { Click(roster(), "cmdNames", row); }
    // A roster button counts as shown when it is not hidden; a row past NumPlayers should have
    // none.
    bool Shown(int row) {
        return !platform::FindControl<QPushButton>(roster(), "cmdNames", row)->isHidden();
    }
    // Reports whether type option button k is chosen; the tests loop k over 0 to 9.
    bool Checked(int k) {
        return platform::FindControl<QRadioButton>(playerEditor(), "optType", k)->isChecked();
    }

    TempDir dir;
    std::string teamFile;
};

TEST_F(PlayerFormTest, EveryNumberBoxStoresTheLeadingNumberOfItsText) {
    Open(1);
    EXPECT_TRUE(playerEditor()->isVisible());
    EXPECT_FALSE(roster()->isVisible());
    EXPECT_EQ(Text(playerEditor(), "txtRecords", PF::Games), "18");
    TypeKeys(playerEditor(), "txtRecords", PF::Games, "1");
    EXPECT_EQ(p().num(PF::Games), 1);
    struct Case {
        const char* text;
        float stored;
    };
    // Each text is stored as its leading number: "4.5 abc" gives 4.5, and "abc" or an empty box
    // gives 0. "1e39" is beyond the field's range and is refused, so the value stays 7 from the
    // case "7." just before it. That case therefore depends on this order.
    const Case cases[] = {{"12", 12}, {"", 0},     {"4.5 abc", 4.5f}, {"abc", 0},
                          {"-3", -3}, {".5", .5f}, {"7.", 7},         {"1e39", 7}};
    BeepCounter beeps;
    for (const Case& c : cases) {
        Type(playerEditor(), "txtRecords", PF::Games, c.text);
        EXPECT_EQ(p().num(PF::Games), c.stored) << c.text;
    }
    EXPECT_EQ(beeps.count, 1); // only 1e39, beyond the field's range, is refused
    EXPECT_EQ(Text(playerEditor(), "txtRecords", PF::Games),
              "7."); // and the box shows what is kept
    // Name boxes store their text verbatim, with no trimming, unlike the number boxes.
    Type(playerEditor(), "txtNames", PT::LastName, "Smit");
    EXPECT_EQ(p().text(PT::LastName), "Smit");
    Type(playerEditor(), "txtNames", PT::LastName, " Smith ");
    EXPECT_EQ(p().text(PT::LastName), " Smith "); // exactly as the box holds it
}

TEST_F(PlayerFormTest, TypeButtonsAndATypeWithoutAButton) {
    Open(2);
    // Clicking option 4 writes 4 both into the Type box and into the record of row 2.
    Click(playerEditor(), "optType", 4);
    EXPECT_EQ(Text(playerEditor(), "txtRecords", PF::PlayerType), "4");
    EXPECT_EQ(p(2).num(PF::PlayerType), 4);
    // Row 3 is given type 12 directly, a value no option button 0 to 9 stands for. On opening, no
    // button is checked and the box shows the 12 unchanged.
    p(3).num(PF::PlayerType) = 12;
    // Return goes back to the roster, so the next Open can click a roster button.
    Click(playerEditor(), "cmdReturn");
    Open(3);
    for (int k = 0; k <= 9; ++k) EXPECT_FALSE(Checked(k)) << k;
    EXPECT_EQ(p(3).num(PF::PlayerType), 12);
    EXPECT_EQ(Text(playerEditor(), "txtRecords", PF::PlayerType), "12");
}

TEST_F(PlayerFormTest, CalculateChecksTheCarryBeforeTheReception) {
    Open(1);
    // The Type box is emptied, and both longest values are 0 against 10 carries and 5 catches. The
    // carry is checked first, and only one message is shown for both.
    Type(playerEditor(), "txtRecords", PF::PlayerType, "");
    Type(playerEditor(), "txtRecords", PF::Carries, "10");
    Type(playerEditor(), "txtRecords", PF::RushLong, "0");
    Type(playerEditor(), "txtRecords", PF::Catches, "5");
    Type(playerEditor(), "txtRecords", PF::ReceptionLong, "0");
    {
        // A scope of its own, so these queued answers and this record end before the second
        // Calculate.
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(playerEditor(), "cmdCalculate");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, "Check longest carry for error");
        EXPECT_EQ(dialogs.shown()[0].caption, "Input Error");
        EXPECT_EQ(dialogs.shown()[0].owner, "frmPlayers");
        EXPECT_EQ(dialogs.shown()[0].icon, platform::MessageIcon::None);
    }
    // The refusal comes before any calculated field is written, yet the empty type has already
    // been set to 2 and its button checked.
    EXPECT_EQ(p().num(PF::SackLossColumn), 0);                          // nothing calculated
    EXPECT_EQ(Text(playerEditor(), "txtRecords", PF::PlayerType), "2"); // an empty type: Possession
    EXPECT_TRUE(Checked(2));
    // With a longest carry of 12 the carry passes, so the reception check is the one that now
    // speaks.
    Type(playerEditor(), "txtRecords", PF::RushLong, "12");
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(playerEditor(), "cmdCalculate");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Check longest reception for error");
}

TEST_F(PlayerFormTest, CalculateThroughTheBoxesGivesTheModelsFields) {
    // The passing examples of the calculation's own tests.
    struct Case {
        const char *attempts, *completions, *interceptions, *type;
        float rate, cutoff;
    };
    // Each case retypes all four boxes, so no case depends on the one before. The exact float
    // comparisons need Calculate to store exactly these rates and cutoffs, and BoxText gives the
    // text the box should show for them.
    const Case cases[] = {{"100", "60", "0", "2", 0.6f, 0.61f},
                          {"50", "29", "2", "5", 0.58f, 0.62f},
                          {"0", "0", "0", "7", 0.45f, 0.48f}};
    Open(1);
    for (const Case& c : cases) {
        Type(playerEditor(), "txtRecords", PF::PassAttempts, c.attempts);
        Type(playerEditor(), "txtRecords", PF::PassCompletions, c.completions);
        Type(playerEditor(), "txtRecords", PF::InterceptionsThrown, c.interceptions);
        Type(playerEditor(), "txtRecords", PF::PlayerType, c.type);
        Click(playerEditor(), "cmdCalculate");
        EXPECT_EQ(p().num(PF::CompletionRate), c.rate) << c.attempts;
        EXPECT_EQ(p().num(PF::InterceptionCutoff), c.cutoff) << c.attempts;
        EXPECT_EQ(Text(playerEditor(), "txtRecords", PF::CompletionRate), BoxText(c.rate));
        EXPECT_EQ(Text(playerEditor(), "txtRecords", PF::InterceptionCutoff), BoxText(c.cutoff));
        EXPECT_EQ(p().num(PF::SackLossColumn), 28);
    }
    // Rating1 unticked: the focus moves to the second rating box.
    EXPECT_EQ(playerEditor()->focusWidget(), Box(playerEditor(), "txtRecords", PF::Rating2));
}

TEST_F(PlayerFormTest, OpeningAPlayerFillsTheNineAverages) {
    struct Field {
        int field;
        float value;
    };
    // Counts and yards are set on the record before Open, so the averages come from what the form
    // shows on opening.
    for (const Field f : {Field{PF::Carries, 10},
                          {PF::RushingYards, 43},
                          {PF::Catches, 4},
                          {PF::ReceivingYards, 30},
                          {PF::KickoffReturns, 2},
                          {PF::KickoffReturnYards, 45},
                          {PF::Interceptions, 1},
                          {PF::InterceptionReturnYards, 10},
                          {PF::Kickoffs, 4},
                          {PF::KickoffYards, 240}})
        p().num(f.field) = f.value;
    Open(1);
    // Worked values: 43 / 10 = 4.3, 30 / 4 = 7.5, 45 / 2 = 22.5, 10 / 1 = 10 and 240 / 4 = 60. The
    // punt-return, punt and missed-field-goal boxes are expected empty, while the fumble average
    // shows 0.
    const std::pair<const char*, const char*> shown[] = {
        {"txtRushAvg", "4.3"}, {"txtRecAvg", "7.5"}, {"txtAvgKOReturn", "22.5"},
        {"txtPuntRetAvg", ""}, {"txtIntAvg", "10"},  {"txtFumAvg", "0"},
        {"txtKOAvg", "60"},    {"txtPuntAvg", ""},   {"txtAvgMissedFG", ""}};
    for (const auto& [box, text] : shown) EXPECT_EQ(Text(playerEditor(), box), text) << box;
}

TEST_F(PlayerFormTest, ReturnRefusesADuplicateIdAndSavesOtherwise) {
    struct Case {
        const char* other; // the ID of row 2
        const char* typed; // the ID typed for row 1
        bool duplicate;
    };
    // The ID comparison is exact: "abc" against "ABC" passes because case counts, and "17 "
    // against "17" passes because the trailing space is kept.
    const Case cases[] = {
        {"17", "17", true}, {"abc", "ABC", false}, {"", "", true}, {"17", "17 ", false}};
    for (const Case& c : cases) {
        // The file is removed in every round, so the existence check shows a refused Return wrote
        // nothing, and the line count reads only this round's save.
        std::filesystem::remove(teamFile);
        p(2).text(PT::PlayerId) = c.other;
        Open(1);
        Type(playerEditor(), "txtNames", PT::PlayerId, c.typed);
        TestDialogs dialogs;
        if (c.duplicate) dialogs.AnswerMessage(platform::Answer::Ok);
        Click(playerEditor(), "cmdReturn");
        if (c.duplicate) {
            ASSERT_EQ(dialogs.shown().size(), 1u) << c.typed;
            EXPECT_EQ(dialogs.shown()[0].text, "Duplicate ID not allowed");
            EXPECT_EQ(dialogs.shown()[0].caption, ManagerTitle);
            EXPECT_EQ(dialogs.shown()[0].icon, platform::MessageIcon::Exclamation);
            EXPECT_TRUE(playerEditor()->isVisible());
            EXPECT_EQ(playerEditor()->focusWidget(), Box(playerEditor(), "txtNames", PT::PlayerId));
            EXPECT_FALSE(std::filesystem::exists(teamFile));
            // A free ID then lets Return save and close, so every round ends on the roster.
            Type(playerEditor(), "txtNames", PT::PlayerId, "free");
            Click(playerEditor(), "cmdReturn");
        }
        EXPECT_FALSE(playerEditor()->isVisible()) << c.typed;
        EXPECT_TRUE(roster()->isVisible());
        // 1 + 122 lines for each of the 3 players + 145 = 512 lines.
        EXPECT_EQ(CountLines(Slurp(teamFile)), 1 + 122 * 3 + 145) << c.typed;
    }
}

TEST_F(PlayerFormTest, ReturnWithADuplicateLeavesTheFileUntouched) {
    // Known contents, so the check below shows that neither refusal rewrote the file.
    std::ofstream(teamFile, std::ios::binary) << "the file as it was";
    // Row 2 takes row 1's own ID, so Return on row 1 meets a clash.
    p(2).text(PT::PlayerId) = p(1).text(PT::PlayerId);
    Open(1);
    TestDialogs dialogs;
    // Two Oks are queued, one for Return and one for the close box, which refuses the same way.
    dialogs.AnswerMessage(platform::Answer::Ok);
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(playerEditor(), "cmdReturn");
    playerEditor()->close(); // the close box returns as Return does: refused the same way
    EXPECT_TRUE(playerEditor()->isVisible());
    EXPECT_EQ(Slurp(teamFile), "the file as it was");
    ASSERT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(PlayerFormTest, TheCloseBoxReturnsAndAFailedSaveKeepsTheFormOpen) {
    Open(1);
    playerEditor()->close();
    EXPECT_FALSE(playerEditor()->isVisible());
    EXPECT_TRUE(roster()->isVisible());
    EXPECT_EQ(CountLines(Slurp(teamFile)), 1 + 122 * 3 + 145);

    // A path inside a directory that does not exist makes the save fail. After the message the
    // form stays open and the roster stays hidden.
    LeagueRow(m(), 1, 1)->TeamFile = dir.path("missing/team.tm");
    Open(1);
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(playerEditor(), "cmdReturn");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(playerEditor()->isVisible());
    EXPECT_FALSE(roster()->isVisible());
}

TEST_F(PlayerFormTest, AddPlayerEmptiesTheFormAndKeepsTheChecks) {
    Open(1);
    // The check writes through to m().Player.chkFG, which outlives the player. Add later empties
    // the text boxes but leaves this box ticked.
    platform::FindControl<QCheckBox>(playerEditor(), "chkFG")->setChecked(true);
    EXPECT_TRUE(m().Player.chkFG);
    Click(playerEditor(), "cmdReturn");
    Click(roster(), "cmdAddPlayer");
    EXPECT_EQ(m().CurrentTeam.NumPlayers, 4);
    EXPECT_EQ(m().Player.CurrentPlayer, 4);
    EXPECT_EQ(Text(playerEditor(), "txtNames", PT::LastName), "");
    EXPECT_EQ(Text(playerEditor(), "txtRecords", PF::Games), "");
    EXPECT_TRUE(platform::FindControl<QCheckBox>(playerEditor(), "chkFG")->isChecked());
    EXPECT_EQ(playerEditor()->focusWidget(), Box(playerEditor(), "txtNames", PT::FirstName));
}

TEST_F(PlayerFormTest, CalculateWithoutGamesAndReturnOfATeamNotReadWhole) {
    m().CurrentTeam.Games = 0;
    Open(1);
    Type(playerEditor(), "txtRecords", PF::PassAttempts, "100");
    // The copy is taken after 100 is typed, so the comparison isolates what Calculate alone would
    // change.
    const PlayerRecord before = p();
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(playerEditor(), "cmdCalculate");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].caption, ManagerTitle);
        EXPECT_NE(dialogs.shown()[0].text.find("games"), std::string::npos);
    }
    EXPECT_EQ(p().Num, before.Num);

    // A team whose file did not read whole is not saved on Return: a message, no file, and the
    // form stays open.
    m().CurrentTeam.Loaded = false; // its file failed to read
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(playerEditor(), "cmdReturn");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(teamFile));
    EXPECT_TRUE(playerEditor()->isVisible());
}

TEST_F(PlayerFormTest, AFailedSaveLetsTheKeeperGoBackUnsaved) {
    // A row that names no file (or a file that cannot be written) must not hold the keeper in
    // the form: after the message he may go back without saving.
    LeagueRow(m(), 1, 1)->TeamFile = "";
    Open(1);
    Type(playerEditor(), "txtNames", PT::LastName, "Kept");
    {
        TestDialogs dialogs;
        // No on the Yes/No question keeps the form open; the Yes queued below leaves without
        // saving. The typed name is kept in memory and shown on roster button 1.
        dialogs.AnswerMessage(platform::Answer::No);
        playerEditor()->close();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoDefaultNo);
        EXPECT_NE(dialogs.shown()[0].text.find("names no team file"), std::string::npos);
        EXPECT_TRUE(playerEditor()->isVisible());
    }
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Yes);
    Click(playerEditor(), "cmdReturn");
    EXPECT_FALSE(playerEditor()->isVisible());
    EXPECT_TRUE(roster()->isVisible());
    EXPECT_EQ(p().text(PT::LastName), "Kept"); // in memory, not in a file
    EXPECT_EQ(platform::FindControl<QPushButton>(roster(), "cmdNames", 1)->text(), "Kept");
    EXPECT_FALSE(std::filesystem::exists(teamFile));
}

TEST_F(PlayerFormTest, TheTransferScreenClosesWhenThePlayerFormOpens) {
    // A transfer while a player is edited would move rows under the form.
    w->roster().DropRow(platform::FindControl(roster(), "cmdTransferPlayer"), 2);
    ASSERT_TRUE(transfer()->isVisible());
    Click(roster(), "cmdAddPlayer");
    EXPECT_TRUE(playerEditor()->isVisible());
    EXPECT_FALSE(transfer()->isVisible());
}

TEST_F(PlayerFormTest, ANewPlayerShowsNoTypeUntilOneIsChosen) {
    // Calculate takes "Possession" for an empty Type box: no other option may look chosen.
    Open(1);
    // Lineman is chosen on row 1 first, so a check left over from that player would show on the
    // new one.
    Click(playerEditor(), "optType", 0); // Lineman
    Click(playerEditor(), "cmdReturn");
    Click(roster(), "cmdAddPlayer");
    for (int k = 0; k <= 9; ++k) EXPECT_FALSE(Checked(k)) << k;
    Click(playerEditor(), "cmdCalculate");
    // The values are taken from the enum, so these checks follow whatever numbers it gives the
    // types.
    const int possession = static_cast<int>(PlayerType::Possession);
    const int lineman = static_cast<int>(PlayerType::Lineman);
    EXPECT_TRUE(Checked(possession));
    EXPECT_EQ(p(4).num(PF::PlayerType), possession);
    Click(playerEditor(), "optType", lineman);
    EXPECT_TRUE(Checked(lineman));
    EXPECT_EQ(p(4).num(PF::PlayerType), lineman);
}

TEST_F(PlayerFormTest, ARefusedKeystrokeLeavesTheBoxShowingTheValueStored) {
    // Passing Yds 4704 selected and "1e39" typed over it: the last key is refused, the box shows
    // "1e3" and the team file gets 1000, the value the box shows.
    p().num(PF::PassingYards) = 4704;
    Open(1);
    QLineEdit* yards = Box(playerEditor(), "txtRecords", PF::PassingYards);
    ASSERT_EQ(yards->text().toStdString(), "4704");
    BeepCounter beeps;
    // Selecting all makes the first key replace "4704", as typing over a selection does.
    yards->selectAll();
    // Keys are inserted one by one. Only the last key is refused, because "1e39" would exceed the
    // field's range, so "1e3" stays shown and stored as 1000.
    for (char key : std::string("1e39")) yards->insert(QString(QChar(key)));
    EXPECT_EQ(beeps.count, 1);
    EXPECT_EQ(yards->text().toStdString(), "1e3");
    EXPECT_EQ(yards->cursorPosition(), 3);
    EXPECT_EQ(p().num(PF::PassingYards), 1000);
    // A whole-number field takes no number beyond 16 bits, as it is typed.
    TypeKeys(playerEditor(), "txtRecords", PF::Rating1, "1E+30");
    EXPECT_EQ(beeps.count, 2);
    EXPECT_EQ(Text(playerEditor(), "txtRecords", PF::Rating1), "1E+3");
    EXPECT_EQ(p().num(PF::Rating1), 1000);
    Click(playerEditor(), "cmdReturn");
    auto saved = std::make_unique<Team>();
    // Reading the saved file back shows that the shown values, not the refused ones, reached the
    // disk.
    ASSERT_TRUE(ReadTeamFile(teamFile, *saved, nullptr));
    EXPECT_EQ(saved->Players[1].num(PF::PassingYards), 1000);
    EXPECT_EQ(saved->Players[1].num(PF::Rating1), 1000);
}

TEST_F(PlayerFormTest, CalculateWithoutTheTablesOfManagerDatIsRefused) {
    // Empty tables make Calculate refuse with the ManagerTablesMissing message, leaving every
    // number as typed.
    m().Tables = ManagerTables{}; // Manager.dat was not read at start-up
    Open(1);
    Type(playerEditor(), "txtRecords", PF::Carries, "120");
    Type(playerEditor(), "txtRecords", PF::RushingYards, "540");
    Type(playerEditor(), "txtRecords", PF::RushLong, "35");
    const PlayerRecord before = p();
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(playerEditor(), "cmdCalculate");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, ManagerTablesMissing);
    EXPECT_EQ(dialogs.shown()[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(p().Num, before.Num);
}

TEST_F(PlayerFormTest, APlayerAddedAndLeftBlankIsNotSavedAndAnotherMayBeAdded) {
    // No answers are queued, so any message at all fails the test.
    TestDialogs none; // no message at all: a "Duplicate ID" fails the test
    // Two rounds show that a blank player left behind does not hold a row that blocks the next
    // Add.
    for (int round = 1; round <= 2; ++round) {
        Click(roster(), "cmdAddPlayer");
        ASSERT_TRUE(playerEditor()->isVisible());
        Click(playerEditor(), "cmdReturn");
        EXPECT_TRUE(roster()->isVisible()) << round;
        EXPECT_EQ(m().CurrentTeam.NumPlayers, 3) << round;
        EXPECT_FALSE(Shown(4)) << round;
        // A blank player dropped on Return writes no file at all.
        EXPECT_FALSE(std::filesystem::exists(teamFile)) << round;
    }
    // The close box does the same.
    Click(roster(), "cmdAddPlayer");
    playerEditor()->close();
    EXPECT_EQ(m().CurrentTeam.NumPlayers, 3);
    // A player given a name is saved.
    Click(roster(), "cmdAddPlayer");
    TypeKeys(playerEditor(), "txtNames", PT::LastName, "Kell");
    TypeKeys(playerEditor(), "txtNames", PT::PlayerId, "K4");
    Click(playerEditor(), "cmdReturn");
    EXPECT_EQ(m().CurrentTeam.NumPlayers, 4);
    // 1 + 122 × 4 + 145 = 634 lines, for the four players now saved.
    EXPECT_EQ(CountLines(Slurp(teamFile)), 1 + 122 * 4 + 145);
}
