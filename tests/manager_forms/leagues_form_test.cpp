// The league screen offscreen, by the controls' names: the colour boxes, divisions shown again,
// the older layout's untouched boxes, where the row buttons take the games from, the three
// league buttons, Exit and the close box.

#include "forms_fixture.h"
#include "hostile_folders.h"

#include "common/team_file.h"
#include "manager/core/old_team_format.h"
#include "platform/palette.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

QColor Back(QLineEdit* box) {
    return box->palette().color(QPalette::Base);
}
QColor Fore(QLineEdit* box) {
    return box->palette().color(QPalette::Text);
}

} // namespace

TEST_F(FormsTest, LeagueColorBoxesStoreTheirCodeAndPaintFromBothBoxes) {
    struct Case {
        const char* typed;
        const char* stored;
        int back;
    };
    const Case cases[] = {{"20", "15", 15}, {"", "0", 0},   {"7.5", "8", 8},
                          {"6.5", "6", 6},  {"3x", "3", 3}, {"-1", "15", 15}};
    Type(leagues(), "txtColor2", 1, "4"); // the other box of the row: red
    for (const Case& c : cases) {
        Type(leagues(), "txtColor1", 1, "9"); // a change before each case
        Type(leagues(), "txtColor1", 1, c.typed);
        QLineEdit* box = Box(leagues(), "txtColor1", 1);
        EXPECT_EQ(box->text().toStdString(), c.typed) << "the typed text stays";
        EXPECT_EQ(LeagueRow(m(), 1, 1)->Color1, c.stored) << c.typed;
        EXPECT_EQ(Back(box), platform::PaletteColor(c.back)) << c.typed;
        EXPECT_EQ(Fore(box), platform::PaletteColor(4)) << c.typed;
        EXPECT_TRUE(box->font().bold());
        // The other box is not changed.
        EXPECT_EQ(Text(leagues(), "txtColor2", 1), "4");
        EXPECT_EQ(LeagueRow(m(), 1, 1)->Color2, "4");
    }
}

TEST_F(FormsTest, DivisionShownAgainKeepsItsValues) {
    Type(leagues(), "txtDivisionName", -1, "East"); // before any division button: division 1
    Type(leagues(), "txtTeamInDiv", -1, "3");
    Type(leagues(), "txtCity", 2, "Harnbeck");
    Type(leagues(), "txtGames", 2, "18");
    Click(leagues(), "optDivision", 2);
    EXPECT_EQ(Text(leagues(), "txtDivisionName"), "");
    EXPECT_EQ(Text(leagues(), "txtTeamInDiv"), "0");
    EXPECT_EQ(Text(leagues(), "txtCity", 2), "");
    Type(leagues(), "txtDivisionName", -1, "West");
    Type(leagues(), "txtCity", 2, "Pelloran");
    Click(leagues(), "optDivision", 1);
    EXPECT_TRUE(platform::FindControl<QRadioButton>(leagues(), "optDivision", 1)->isChecked());
    EXPECT_EQ(Text(leagues(), "txtDivisionName"), "East");
    EXPECT_EQ(Text(leagues(), "txtTeamInDiv"), "3");
    EXPECT_EQ(Text(leagues(), "txtCity", 2), "Harnbeck");
    EXPECT_EQ(Text(leagues(), "txtGames", 2), "18");
    EXPECT_EQ(m().League.DivisionName[2], "West");
    EXPECT_EQ(LeagueRow(m(), 2, 2)->City, "Pelloran");
}

// A league of two divisions of two rows in the older layout, naming an older-layout team file
// in row 1 and a team file in row 2 of each division, and a copy of the sample league, in a
// scratch folder that is the working folder.
class LeagueFilesFormTest : public FormsTest {
  protected:
    LeagueFilesFormTest() : dir(ScratchName("mgrforms_league")), in(dir.dir) {
        std::filesystem::copy_file(std::string(VUD_DATA) + "/sample.vud", sample);
        auto team = MakeTeam(3);
        oldTeam = dir.file("old.tm", FormatDosTeamFile(*team));
        auto two = MakeTeam(2);
        newTeam = dir.path("new.tm");
        EXPECT_TRUE(WriteTeamFile(newTeam, *two, nullptr));
        oldLeague = dir.file("old.vud", "Old League\r\n 4\r\n 2\r\nEast\r\n 2\r\nWest\r\n 2\r\n"
                                        " 40\r\n 10\r\n"
                                        "Ashby\r\nAces\r\n" +
                                            oldTeam +
                                            "\r\na.sts\r\n"
                                            "Brill\r\nBats\r\n" +
                                            newTeam +
                                            "\r\nb.sts\r\n"
                                            "Corran\r\nCats\r\n" +
                                            oldTeam +
                                            "\r\nc.sts\r\n"
                                            "Dunlow\r\nDogs\r\n" +
                                            newTeam + "\r\nd.sts\r\n");
    }
    TempDir dir;
    InFolder in;
    std::string oldTeam, newTeam, oldLeague, sample = dir.path("sample.vud");
};

TEST_F(LeagueFilesFormTest, AnOlderLayoutLeagueShowsNothingOfTheLeagueBefore) {
    for (int r = 1; r <= 4; ++r) {
        Type(leagues(), "txtCity", r, "City" + std::to_string(r));
        Type(leagues(), "txtLogoFilename", r, "logo.gif");
        Type(leagues(), "txtColor1", r, "2");
        Type(leagues(), "txtGames", r, "18");
    }
    QLineEdit* color = Box(leagues(), "txtColor1", 1);
    ASSERT_TRUE(color->font().bold());
    TestDialogs dialogs;
    dialogs.AnswerPrompt(oldLeague);
    dialogs.AnswerMessage(platform::Answer::No); // the rows typed are dropped
    Click(leagues(), "cmdLoadOld");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].text, "Input League");
    EXPECT_EQ(dialogs.shown()[0].caption, ManagerTitle);
    EXPECT_EQ(dialogs.shown()[0].owner, "frmLeagues");
    // No file name yet: a Yes has nowhere to save.
    EXPECT_EQ(dialogs.shown()[1].text, "Save changes to the new league?");
    EXPECT_EQ(Text(leagues(), "txtLeagueName"), "Old League");
    EXPECT_EQ(Text(leagues(), "txtCity", 1), "Ashby");
    EXPECT_EQ(Text(leagues(), "txtStatFilename", 2), "b.sts");
    EXPECT_EQ(Text(leagues(), "txtCity", 3), ""); // beyond the division's 2 rows
    EXPECT_EQ(Text(leagues(), "txtCity", 4), "");
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(Text(leagues(), "txtLogoFilename", r), "") << r;
        EXPECT_EQ(Text(leagues(), "txtColor1", r), "") << r;
        EXPECT_EQ(Text(leagues(), "txtGames", r), "") << r;
    }
    // The colour boxes take the standard look again.
    EXPECT_FALSE(color->font().bold());
    EXPECT_EQ(Back(color), Box(leagues(), "txtCity", 1)->palette().color(QPalette::Base));
    EXPECT_EQ(LeagueRow(m(), 1, 1)->Games, "");
    EXPECT_EQ(LeagueRow(m(), 1, 1)->LogoFile, "");
}

TEST_F(LeagueFilesFormTest, RowButtonsTakeGamesFromTheBoxOldOrTheFieldNew) {
    {
        TestDialogs dialogs;
        dialogs.AnswerPrompt(oldLeague);
        Click(leagues(), "cmdLoadOld");
    }
    Type(leagues(), "txtGames", 1, "18");
    Type(leagues(), "txtGames", 2, "18");
    Click(leagues(), "optDivision", 2); // the older layout: the games boxes still show 18
    EXPECT_EQ(Text(leagues(), "txtCity", 1), "Corran");
    EXPECT_EQ(Text(leagues(), "txtGames", 1), "18");
    EXPECT_EQ(LeagueRow(m(), 2, 1)->Games, "");
    LeagueRow(m(), 2, 2)->Games = "12"; // the field, apart from the box

    Click(leagues(), "cmdEditTeam", 1);
    EXPECT_EQ(m().CurrentTeam.Games, 18);
    EXPECT_EQ(m().CurrentTeam.NumPlayers, 3);
    EXPECT_FALSE(leagues()->isVisible());
    EXPECT_TRUE(roster()->isVisible());
    {
        TestDialogs none; // nothing changed: no question
        Click(roster(), "cmdExit");
        EXPECT_TRUE(leagues()->isVisible());
    }

    Click(leagues(), "cmdLoadNewTeam", 2);
    EXPECT_EQ(m().CurrentTeam.Games, 12);
    EXPECT_EQ(m().CurrentTeam.NumPlayers, 2);
    EXPECT_EQ(m().CurrentTeamRow, 2);
}

TEST_F(LeagueFilesFormTest, ATeamFileOfTheOtherLayoutIsToldWhichButtonReadsIt) {
    Type(leagues(), "txtFilename", 1, oldTeam);
    Type(leagues(), "txtFilename", 2, newTeam);
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Ok);
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(leagues(), "cmdLoadNewTeam", 1);
    Click(leagues(), "cmdEditTeam", 2);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_NE(dialogs.shown()[0].text.find("looks like the older layout"), std::string::npos)
        << dialogs.shown()[0].text;
    EXPECT_NE(dialogs.shown()[0].text.find("under \"Old\""), std::string::npos);
    EXPECT_NE(dialogs.shown()[1].text.find("looks like the new layout"), std::string::npos)
        << dialogs.shown()[1].text;
    EXPECT_NE(dialogs.shown()[1].text.find("under \"New\""), std::string::npos);
    EXPECT_FALSE(roster()->isVisible());
}

TEST_F(LeagueFilesFormTest, SaveTeamAfterAnOlderLayoutLoadAsksBeforeReplacingTheFile) {
    Type(leagues(), "txtFilename", 1, oldTeam);
    Click(leagues(), "cmdEditTeam", 1);
    ASSERT_TRUE(roster()->isVisible());
    const std::string before = Slurp(oldTeam);
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::No);
        Click(roster(), "cmdSaveTeam");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoDefaultNo);
        EXPECT_NE(dialogs.shown()[0].text.find(oldTeam), std::string::npos);
    }
    EXPECT_EQ(Slurp(oldTeam), before);
    {
        // Saved, and told what the game still lacks in the team of 3.
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Yes);
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(roster(), "cmdSaveTeam");
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_NE(dialogs.shown()[1].text.find(" is saved, but the game will not play it yet."),
                  std::string::npos)
            << dialogs.shown()[1].text;
    }
    auto back = std::make_unique<Team>();
    ASSERT_TRUE(ReadTeamFile(oldTeam, *back, nullptr));
    EXPECT_EQ(back->NumPlayers, 3);
    // Saved in the new layout: no question, only the places.
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(roster(), "cmdSaveTeam");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::Ok);
}

TEST_F(LeagueFilesFormTest, ATeamThatFailsToLoadIsToldAndNeverOpened) {
    const std::string broken = dir.file("broken.tm", " 5\r\nOnly\r\n");
    Type(leagues(), "txtFilename", 1, broken);
    Type(leagues(), "txtFilename", 2, ""); // no file named
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Ok);
    dialogs.AnswerMessage(platform::Answer::Ok);
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(leagues(), "cmdLoadNewTeam", 1);
    Click(leagues(), "cmdEditTeam", 1);
    Click(leagues(), "cmdLoadNewTeam", 2);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_NE(dialogs.shown()[0].text.find("broken.tm"), std::string::npos);
    EXPECT_EQ(dialogs.shown()[0].owner, "frmLeagues");
    EXPECT_NE(dialogs.shown()[1].text.find("broken.tm"), std::string::npos);
    EXPECT_FALSE(roster()->isVisible());
    EXPECT_FALSE(m().CurrentTeam.Loaded);
}

TEST_F(LeagueFilesFormTest, LoadNewSaveAndTheQuestionBeforeALeagueTheGameReadsOtherwise) {
    // Cancel reads nothing; the dialog offers league files.
    {
        TestDialogs dialogs;
        dialogs.CancelFile();
        Click(leagues(), "cmdLoadNew");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_NE(dialogs.shown()[0].filter.find("*.vud"), std::string::npos);
        EXPECT_EQ(Text(leagues(), "txtLeagueName"), "");
    }
    {
        TestDialogs dialogs;
        dialogs.ChooseFile(sample);
        Click(leagues(), "cmdLoadNew");
        EXPECT_EQ(Text(leagues(), "txtLeagueName"), "VUD Sample League");
        EXPECT_EQ(Text(leagues(), "txtCity", 5), "Vellhaven");
        EXPECT_EQ(Text(leagues(), "txtNoOfTeams"), "9");
    }
    // Saved under a new name: 9 teams in the rows, so no question.
    const std::string saved = dir.path("saved.vud");
    Type(leagues(), "txtLeagueFilename", -1, saved);
    Click(leagues(), "cmdSaveNew");
    EXPECT_EQ(Slurp(saved), Slurp(std::string(VUD_DATA) + "/sample.vud"));
    // 10 teams typed: the question first; No writes nothing.
    Type(leagues(), "txtNoOfTeams", -1, "10");
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::No);
        Click(leagues(), "cmdSaveNew");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoDefaultNo);
    }
    EXPECT_EQ(Slurp(saved), Slurp(std::string(VUD_DATA) + "/sample.vud"));
    // A write that fails says so.
    Type(leagues(), "txtNoOfTeams", -1, "9");
    Type(leagues(), "txtLeagueFilename", -1, dir.path("missing/folder.vud"));
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(leagues(), "cmdSaveNew");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].icon, platform::MessageIcon::Exclamation);
}

// A team file of the league typed into the Filename box: Save shows the refusal in a box over
// the league screen and writes nothing; the name stays in the box, so that leaving an edited
// league with "Save changes to the league" refuses it alike and stays, and No leaves without
// writing.
TEST_F(LeagueFilesFormTest, SaveRefusesATeamFileOfTheLeagueInABox) {
    const std::string team = dir.file("quillmoor.tm", "the team's roster and lineups");
    {
        TestDialogs dialogs;
        dialogs.ChooseFile(sample);
        Click(leagues(), "cmdLoadNew");
    }
    const std::string refusal =
        "\"quillmoor.tm\" is the team file of Quillmoor. Choose another name for the league file.";
    TypeKeys(leagues(), "txtLeagueFilename", -1, "quillmoor.tm");
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(leagues(), "cmdSaveNew");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, refusal);
        EXPECT_EQ(dialogs.shown()[0].icon, platform::MessageIcon::Exclamation);
        EXPECT_EQ(dialogs.shown()[0].owner, "frmLeagues");
    }
    EXPECT_EQ(Text(leagues(), "txtLeagueFilename"), "quillmoor.tm");
    EXPECT_EQ(Text(leagues(), "txtCity", 1), "Quillmoor");
    Type(leagues(), "txtGames", 1, "16");
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Yes);
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(leagues(), "cmdExit");
        ASSERT_EQ(dialogs.shown().size(), 2u);
        // The question names no file a Yes cannot write.
        EXPECT_EQ(dialogs.shown()[0].text, "Save changes to the league \"VUD Sample League\"?");
        EXPECT_EQ(dialogs.shown()[1].text, refusal);
        EXPECT_EQ(quits, 0);
    }
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::No);
        Click(leagues(), "cmdExit");
        EXPECT_EQ(quits, 1);
    }
    EXPECT_EQ(Slurp(team), "the team's roster and lineups");
    EXPECT_EQ(Slurp(sample), Slurp(std::string(VUD_DATA) + "/sample.vud"));
}

TEST_F(FormsTest, ExitAndTheCloseBoxEndTheProgram) {
    w->StartUp(std::string(VUD_DATA) + "/Manager.dat");
    EXPECT_TRUE(leagues()->isVisible());
    EXPECT_EQ(m().Tables.Label(1, 1, Unit::Offense), "QB");
    {
        TestDialogs none; // nothing typed: no question
        Click(leagues(), "cmdExit");
        EXPECT_EQ(quits, 1);
    }
    EXPECT_FALSE(leagues()->isVisible());
    w->StartUp(std::string(VUD_DATA) + "/Manager.dat");
    leagues()->close();
    EXPECT_EQ(quits, 2);
}

TEST_F(FormsTest, ExitAsksBeforeALeagueNotSavedIsLost) {
    TempDir dir(ScratchName("mgrforms_exit"));
    w->StartUp(std::string(VUD_DATA) + "/Manager.dat");
    Type(leagues(), "txtCity", 1, "Ashby");
    {
        // Cancel stays, by the button and by the close box.
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Cancel);
        dialogs.AnswerMessage(platform::Answer::Cancel);
        Click(leagues(), "cmdExit");
        leagues()->close();
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[0].text, "Save changes to the new league?");
        EXPECT_EQ(dialogs.shown()[0].caption, ManagerTitle);
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoCancel);
        EXPECT_EQ(quits, 0);
        EXPECT_TRUE(leagues()->isVisible());
    }
    {
        // Yes saves; a save that fails (no file name yet) says why and stays.
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Yes);
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(leagues(), "cmdExit");
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_NE(dialogs.shown()[1].text.find("Filename"), std::string::npos);
        EXPECT_EQ(quits, 0);
    }
    Type(leagues(), "txtLeagueFilename", -1, dir.path("typed.vud"));
    Type(leagues(), "txtNoOfDivisions", -1, "1");
    Type(leagues(), "txtTeamInDiv", -1, "1");
    Type(leagues(), "txtNoOfTeams", -1, "1");
    {
        // The question names the file a Yes writes; a new file loses nothing, so Enter saves.
        TestDialogs dialogs;
        dialogs.PressEnter();
        Click(leagues(), "cmdExit");
        EXPECT_EQ(quits, 1);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, "Save changes to the league \"" + dir.path("typed.vud") +
                                               "\"?\n\nYes saves them to the new file \"" +
                                               dir.path("typed.vud") + "\".");
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoCancel);
    }
    EXPECT_NE(Slurp(dir.path("typed.vud")).find("Ashby"), std::string::npos);
    // Saved, nothing is asked; edited again, No ends the program without saving.
    w->StartUp(std::string(VUD_DATA) + "/Manager.dat");
    {
        TestDialogs none;
        Click(leagues(), "cmdExit");
        EXPECT_EQ(quits, 2);
    }
    w->StartUp(std::string(VUD_DATA) + "/Manager.dat");
    Type(leagues(), "txtCity", 1, "Brill");
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::No);
        leagues()->close();
        EXPECT_EQ(quits, 3);
        // A league with no Display Name is named by its file.
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, "Save changes to the league \"" + dir.path("typed.vud") +
                                               "\"?\n\nYes saves them to \"" +
                                               dir.path("typed.vud") + "\".");
    }
    EXPECT_EQ(Slurp(dir.path("typed.vud")).find("Brill"), std::string::npos);
}

TEST_F(FormsTest, StartUpWithoutManagerDatSaysSoAndGoesOn) {
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Ok);
    w->StartUp("no-such-folder/Manager.dat");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_NE(dialogs.shown()[0].text.find("Manager.dat"), std::string::npos);
    EXPECT_TRUE(leagues()->isVisible());
}

TEST_F(LeagueFilesFormTest, ZeroStatsNamesTheTeamsItSkips) {
    m().League.NumDivisions = 1;
    m().League.TeamsInDivision[1] = 3;
    SetRow(m(), 1, 1, "Ashby", newTeam, dir.path("a.sts"));
    SetRow(m(), 1, 2, "Brill", dir.path("missing.tm"), dir.path("b.sts"));
    SetRow(m(), 1, 3, "Corran", newTeam, ""); // no statistics file named
    std::ofstream(dir.path("b.sts")) << LastSeasonStats();
    std::ofstream(dir.path("a.sts")) << LastSeasonStats();
    {
        // Asked first, naming the files; No writes nothing.
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::No);
        Click(leagues(), "cmdZeroStats");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoDefaultNo);
        EXPECT_NE(dialogs.shown()[0].text.find(dir.path("a.sts")), std::string::npos);
        EXPECT_NE(dialogs.shown()[0].text.find(dir.path("b.sts")), std::string::npos);
        // The teams it skips are named in the question, not only after the Yes.
        EXPECT_NE(dialogs.shown()[0].text.find("It skips these teams:\n    Brill"),
                  std::string::npos)
            << dialogs.shown()[0].text;
        EXPECT_NE(dialogs.shown()[0].text.find(
                      "Corran (division 1, row 3): it names no statistics file."),
                  std::string::npos);
        EXPECT_EQ(Slurp(dir.path("a.sts")), LastSeasonStats());
    }
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Yes);
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(leagues(), "cmdZeroStats");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_NE(dialogs.shown()[1].text.find("1 statistics file now holds every figure 0."),
              std::string::npos)
        << dialogs.shown()[1].text;
    EXPECT_NE(dialogs.shown()[1].text.find("Brill"), std::string::npos);
    EXPECT_NE(dialogs.shown()[1].text.find("Corran"), std::string::npos);
    EXPECT_EQ(CountLines(Slurp(dir.path("a.sts"))), 26 + 73 * 2);
    EXPECT_EQ(Slurp(dir.path("b.sts")), LastSeasonStats());
}

TEST_F(LeagueFilesFormTest, ZeroStatsSaysWhenEveryFileIsWritten) {
    m().League.NumDivisions = 1;
    m().League.TeamsInDivision[1] = 1;
    SetRow(m(), 1, 1, "Ashby", newTeam, dir.path("a.sts"));
    TestDialogs dialogs;
    dialogs.AnswerMessage(platform::Answer::Yes);
    dialogs.AnswerMessage(platform::Answer::Ok);
    Click(leagues(), "cmdZeroStats");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, "1 statistics file now holds every figure 0.");
    EXPECT_EQ(dialogs.shown()[1].icon, platform::MessageIcon::None);
}

TEST_F(FormsTest, CreateOpensAnEmptyTeamOnTheRosterScreen) {
    static_cast<Team&>(m().CurrentTeam) = *MakeTeam(30); // left by an earlier team
    m().CurrentTeam.Lineup.at(1, 2, Unit::Offense) = 7;
    Type(leagues(), "txtGames", 5, "16");
    Click(leagues(), "cmdCreateTeam", 5);
    EXPECT_TRUE(roster()->isVisible());
    EXPECT_FALSE(leagues()->isVisible());
    EXPECT_EQ(m().CurrentTeamRow, 5);
    EXPECT_EQ(m().CurrentTeam.Games, 16);
    EXPECT_TRUE(platform::FindControl<QRadioButton>(roster(), "optOffense", 2)->isChecked());
    EXPECT_TRUE(platform::FindControl<QRadioButton>(roster(), "optDefense", 2)->isChecked());
    for (int row = 1; row <= 72; ++row)
        EXPECT_TRUE(platform::FindControl<QPushButton>(roster(), "cmdNames", row)->isHidden());
    EXPECT_EQ(Label(roster(), "lblOffense", 1), ""); // no lineup of the earlier team
}

TEST_F(FormsTest, CreateOnARowWhoseTeamFileExistsAsksFirst) {
    // Create stands beside Load: a misplaced click must not lead to the team file being
    // replaced by an empty team unasked.
    TempDir dir(ScratchName("mgrforms_create"));
    leagues()->show();
    const std::string file = dir.file("ashby.tm", "the team as it was");
    Type(leagues(), "txtFilename", 2, file);
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::No);
        Click(leagues(), "cmdCreateTeam", 2);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoDefaultNo);
        EXPECT_NE(dialogs.shown()[0].text.find(file), std::string::npos);
        EXPECT_TRUE(leagues()->isVisible());
        EXPECT_FALSE(roster()->isVisible());
    }
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Yes);
        Click(leagues(), "cmdCreateTeam", 2);
        EXPECT_TRUE(roster()->isVisible());
        EXPECT_EQ(m().CurrentTeamRow, 2);
    }
    EXPECT_EQ(Slurp(file), "the team as it was"); // nothing is written until a save
    {
        TestDialogs none; // nothing changed: no question
        Click(roster(), "cmdExit");
    }
    Type(leagues(), "txtFilename", 3, dir.path("new.tm")); // no file yet: no question
    Click(leagues(), "cmdCreateTeam", 3);
    EXPECT_TRUE(roster()->isVisible());
}

// The file to read is chosen first (a cancel asks nothing), then the question about changes not
// saved, naming the file a Yes writes: Enter answers No where that is the file the load reads.
TEST_F(LeagueFilesFormTest, ALoadOverALeagueNotSavedAsksFirst) {
    {
        TestDialogs dialogs;
        dialogs.ChooseFile(sample);
        Click(leagues(), "cmdLoadNew"); // nothing typed yet: no question
        ASSERT_EQ(dialogs.shown().size(), 1u);
    }
    Type(leagues(), "txtLeagueName", -1, "Prairie League");
    {
        TestDialogs dialogs;
        dialogs.CancelFile();
        dialogs.AnswerPrompt("");
        Click(leagues(), "cmdLoadNew");
        Click(leagues(), "cmdLoadOld");
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(Text(leagues(), "txtLeagueName"), "Prairie League");
    }
    const std::string asked =
        "Save changes to the league \"Prairie League\"?\n\nYes saves them to \"" + sample + "\"";
    for (const char* button : {"cmdLoadNew", "cmdLoadOld"}) {
        // Cancel reads nothing: the name typed stays.
        TestDialogs dialogs;
        const bool old = std::string(button) == "cmdLoadOld";
        if (old)
            dialogs.AnswerPrompt(oldLeague);
        else
            dialogs.ChooseFile(sample);
        dialogs.AnswerMessage(platform::Answer::Cancel);
        Click(leagues(), button);
        ASSERT_EQ(dialogs.shown().size(), 2u) << button;
        EXPECT_EQ(dialogs.shown()[1].text,
                  old ? asked + "."
                      : asked + ", and the load then reads that file back with them; No reads "
                                "it as it is.");
        EXPECT_EQ(dialogs.shown()[1].buttons, old ? platform::MessageButtons::YesNoCancel
                                                  : platform::MessageButtons::YesNoCancelDefaultNo);
        EXPECT_EQ(Text(leagues(), "txtLeagueName"), "Prairie League");
    }
    {
        // Yes saves the league first, then reads the one chosen.
        Type(leagues(), "txtLeagueFilename", -1, dir.path("prairie.vud"));
        TestDialogs dialogs;
        dialogs.ChooseFile(sample);
        dialogs.AnswerMessage(platform::Answer::Yes);
        Click(leagues(), "cmdLoadNew");
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(Text(leagues(), "txtLeagueName"), "VUD Sample League");
    }
    EXPECT_NE(Slurp(dir.path("prairie.vud")).find("Prairie League\r\n"), std::string::npos);
    {
        // No drops the edit and reads the older layout.
        Type(leagues(), "txtLeagueName", -1, "Renamed");
        TestDialogs dialogs;
        dialogs.AnswerPrompt(oldLeague);
        dialogs.AnswerMessage(platform::Answer::No);
        Click(leagues(), "cmdLoadOld");
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[1].text,
                  "Save changes to the league \"Renamed\"?\n\nYes saves them to \"" + sample +
                      "\".");
        EXPECT_EQ(Text(leagues(), "txtLeagueName"), "Old League");
    }
    EXPECT_EQ(Slurp(dir.path("prairie.vud")).find("Renamed"), std::string::npos);
}

TEST_F(LeagueFilesFormTest, ARowBelowItsDivisionsCountIsNamedBeforeSavingAndStaysUnsaved) {
    {
        TestDialogs dialogs;
        dialogs.ChooseFile(sample);
        Click(leagues(), "cmdLoadNew");
    }
    const std::string saved = dir.path("saved.vud");
    Type(leagues(), "txtLeagueFilename", -1, saved);
    // Row 6 of the Northern Division, whose # of Teams is 5.
    Type(leagues(), "txtCity", 6, "Extraton");
    Type(leagues(), "txtNickname", 6, "Extras");
    Type(leagues(), "txtFilename", 6, "extraton.tm");
    Type(leagues(), "txtGames", 6, "18");
    {
        // Told before anything is written; No writes nothing.
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::No);
        Click(leagues(), "cmdSaveNew");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        const std::string& asked = dialogs.shown()[0].text;
        EXPECT_NE(asked.find("\n  Row 6 (Extraton) of division 1 (Northern Division): its # of "
                             "Teams is 5."),
                  std::string::npos)
            << asked;
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoDefaultNo);
        EXPECT_FALSE(std::filesystem::exists(saved));
    }
    {
        // Yes writes the league without the row: the file the sample is.
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Yes);
        Click(leagues(), "cmdSaveNew");
        ASSERT_EQ(dialogs.shown().size(), 1u);
    }
    EXPECT_EQ(Slurp(saved), Slurp(std::string(VUD_DATA) + "/sample.vud"));
    // The row is still on the screen and not saved: Exit asks.
    EXPECT_EQ(Text(leagues(), "txtCity", 6), "Extraton");
    EXPECT_TRUE(LeagueChanged(m()));
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Cancel);
        Click(leagues(), "cmdExit");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text,
                  "Save changes to the league \"VUD Sample League\"?\n\nYes saves them to \"" +
                      saved + "\".");
        EXPECT_EQ(quits, 0);
    }
    // With # of Teams raised (and Number of Teams with it) the row is saved without a word.
    Type(leagues(), "txtTeamInDiv", -1, "6");
    Type(leagues(), "txtNoOfTeams", -1, "10");
    {
        TestDialogs none;
        Click(leagues(), "cmdSaveNew");
        Click(leagues(), "cmdExit");
        EXPECT_EQ(quits, 1);
    }
    EXPECT_NE(Slurp(saved).find("Extraton\r\nExtras\r\nextraton.tm\r\n"), std::string::npos);
}

// A journal in the league's folder that stopped the load before ("cannot create std::vector
// larger than max_size()"): both loads read the league and tell over the form that it was set
// aside; the manager stays usable.
TEST_F(LeagueFilesFormTest, BothLoadsTellWhatWasRepairedOverTheForm) {
    const std::string league = sample;
    for (const char* button : {"cmdLoadNew", "cmdLoadOld"}) {
        SCOPED_TRACE(button);
        const std::string journal = dir.file("vud-files.31999-1.journal", CrashingJournalText());
        TestDialogs dialogs;
        const bool old = std::string(button) == "cmdLoadOld";
        if (old)
            dialogs.AnswerPrompt(oldLeague);
        else
            dialogs.ChooseFile(league);
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(leagues(), button);
        ASSERT_EQ(dialogs.shown().size(), 2u);
        const auto& box = dialogs.shown()[1];
        EXPECT_NE(
            box.text.find("In the folder \"" + std::filesystem::canonical(dir.dir).string() + "\""),
            std::string::npos)
            << box.text;
        EXPECT_EQ(box.owner, "frmLeagues");
        EXPECT_EQ(Text(leagues(), "txtLeagueName"), old ? "Old League" : "VUD Sample League");
        EXPECT_TRUE(std::filesystem::exists(journal + ".refused"));
        std::filesystem::remove(journal + ".refused");
    }
}

// The league screen over a league kept apart from its team files, and over the older layout:
// where the files are taken from is told after the load; each load refuses the other layout's
// file; a save over the older layout asks, Enter (the default) answering No.
TEST_F(LeagueFilesFormTest, ALeagueElsewhereIsToldAndTheOlderLayoutIsNeverRewrittenUnasked) {
    namespace fs = std::filesystem;
    fs::create_directories(dir.dir / "season");
    const std::string elsewhere = (dir.dir / "season" / "sample.vud").string();
    fs::copy_file(std::string(VUD_DATA) + "/sample.vud", elsewhere);
    {
        TestDialogs dialogs;
        dialogs.ChooseFile(elsewhere);
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(leagues(), "cmdLoadNew");
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[1].text,
                  "The files this league names are taken from the working folder \"" +
                      fs::canonical(dir.dir).string() + "\", not from \"" +
                      fs::canonical(dir.dir / "season").string() +
                      "\", where the league file lies.");
        EXPECT_EQ(dialogs.shown()[1].owner, "frmLeagues");
        EXPECT_EQ(Text(leagues(), "txtLeagueName"), "VUD Sample League");
    }
    {
        // The new layout given to the older layout's load: refused, nothing changes.
        TestDialogs dialogs;
        dialogs.AnswerPrompt(elsewhere);
        dialogs.AnswerMessage(platform::Answer::Ok);
        Click(leagues(), "cmdLoadOld");
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[1].text,
                  "The league file \"" + elsewhere +
                      "\" looks like the new layout. Read it with the \"Load League (new "
                      "format)\" button.");
        EXPECT_EQ(Text(leagues(), "txtLeagueName"), "VUD Sample League");
        EXPECT_EQ(m().LeagueFormatInUse, LeagueFormat::New);
    }
    {
        // The older layout, in the working folder: nothing to tell.
        TestDialogs dialogs;
        dialogs.AnswerPrompt("old.vud");
        Click(leagues(), "cmdLoadOld");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(Text(leagues(), "txtLeagueName"), "Old League");
    }
    const std::string bytes = Slurp(oldLeague);
    Type(leagues(), "txtLeagueName", -1, "Renamed");
    const std::string asked =
        "The league file \"old.vud\" holds a league in the older layout. Saving replaces it with "
        "the new layout, which \"Load League (old format)\" cannot read. Save in the new layout?";
    {
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::No);
        Click(leagues(), "cmdSaveNew");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, asked);
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoDefaultNo);
    }
    EXPECT_EQ(Slurp(oldLeague), bytes);
    {
        // Yes to "Save changes?" asks the same; No stays, with the league and its file as they
        // were.
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Yes);
        dialogs.AnswerMessage(platform::Answer::No);
        Click(leagues(), "cmdExit");
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[0].text,
                  "Save changes to the league \"Renamed\"?\n\nYes saves them to \"old.vud\".");
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoCancel);
        EXPECT_EQ(dialogs.shown()[1].text, asked);
        EXPECT_EQ(dialogs.shown()[1].buttons, platform::MessageButtons::YesNoDefaultNo);
        EXPECT_EQ(quits, 0);
    }
    EXPECT_EQ(Slurp(oldLeague), bytes);
    EXPECT_EQ(Text(leagues(), "txtLeagueName"), "Renamed");
    {
        // Yes writes the new layout.
        TestDialogs dialogs;
        dialogs.AnswerMessage(platform::Answer::Yes);
        Click(leagues(), "cmdSaveNew");
        ASSERT_EQ(dialogs.shown().size(), 1u);
    }
    EXPECT_EQ(LeagueFileLayout(oldLeague), LeagueLayout::New);
}

// A commissioner who types last season's league file into the Filename box to read
// it. The sample league read, with and without an edit; last season's file (in the new layout for
// Load League (new format) and Exit, in the older layout for Load League (old format)) typed into
// the Filename box; then the button, its question answered by Enter, Yes and No. The name alone
// is no change: nothing is asked and nothing written. After an edit the question names last
// season's file and says what it holds, and Enter answers No; last season's file keeps every byte
// unless Yes was given to that question.
TEST_F(LeagueFilesFormTest,
       LastSeasonsFileTypedIntoTheFilenameBoxIsWrittenOnlyAfterAYesThatNamedIt) {
    std::string lastSeason = Slurp(sample);
    lastSeason.replace(lastSeason.find("Tarrowvale\r\n"), 10, "Tarrow Vale");
    const std::string lastNew = "prairie-2025.vud", lastOld = "prairie-2024.lg";
    const std::string olderLeague = Slurp(oldLeague);
    // The sample league with Quillmoor's games typed as 16: what a Yes writes.
    std::string edited = Slurp(sample);
    const std::string games = "quillmoor.jpg\r\n14\r\n0\r\n18\r\n";
    edited.replace(edited.find(games), games.size(), "quillmoor.jpg\r\n14\r\n0\r\n16\r\n");
    const auto fresh = [this] {
        w = std::make_unique<ManagerWindows>();
        w->quit = [this] { ++quits; };
        quits = 0;
        w->StartUp(std::string(VUD_DATA) + "/Manager.dat");
    };
    {
        // On a fresh screen a name typed is nothing to save either.
        fresh();
        TypeKeys(leagues(), "txtLeagueFilename", -1, lastNew);
        TestDialogs none;
        Click(leagues(), "cmdExit");
        EXPECT_EQ(quits, 1);
    }
    enum class Key { Enter, Yes, No };
    const std::string saveOver =
        "Save changes to the league \"VUD Sample League\"?\n\nYes saves them over \"";
    const std::string notAsRead = ", not the league as this program last read or saved it there: "
                                  "what it holds is lost";
    const std::string thenReads =
        ", and the load then reads that file back with them; No reads it as it is";
    // The older layout's load cannot read the new layout a Yes writes.
    const std::string thenCannotRead =
        "; the file then holds them in the new layout, which \"Load League (old format)\" cannot "
        "read, so the load reads nothing; No reads it as it is";
    for (const char* button : {"cmdLoadNew", "cmdLoadOld", "cmdExit"})
        for (const bool edit : {false, true})
            for (const Key key : {Key::Enter, Key::Yes, Key::No}) {
                if (!edit && key != Key::Enter) continue; // nothing is asked
                const std::string b = button;
                const bool old = b == "cmdLoadOld", exit = b == "cmdExit";
                SCOPED_TRACE(b + (edit ? " after an edit, " : " with no edit, ") +
                             (key == Key::Enter ? "Enter"
                              : key == Key::Yes ? "Yes"
                                                : "No"));
                const std::string last = old ? lastOld : lastNew;
                const std::string bytes = old ? olderLeague : lastSeason;
                dir.file(last, bytes);
                fresh();
                {
                    TestDialogs dialogs;
                    dialogs.ChooseFile(sample);
                    Click(leagues(), "cmdLoadNew");
                }
                if (edit) Type(leagues(), "txtGames", 1, "16");
                TypeKeys(leagues(), "txtLeagueFilename", -1, last);

                TestDialogs dialogs;
                if (old)
                    dialogs.AnswerPrompt(last);
                else if (!exit)
                    dialogs.ChooseFile(last);
                const bool yes = edit && key == Key::Yes;
                if (edit) {
                    if (key == Key::Enter)
                        dialogs.PressEnter();
                    else
                        dialogs.AnswerMessage(key == Key::Yes ? platform::Answer::Yes
                                                              : platform::Answer::No);
                }
                if (yes && old) {
                    // Replacing the older layout is asked about; then its load refuses the new
                    // layout the file now holds.
                    dialogs.AnswerMessage(platform::Answer::Yes);
                    dialogs.AnswerMessage(platform::Answer::Ok);
                }
                Click(leagues(), button);

                const std::size_t question = exit ? 0 : 1;
                ASSERT_EQ(dialogs.shown().size(), question + edit + (yes && old ? 2 : 0));
                if (edit) {
                    const auto& asked = dialogs.shown()[question];
                    EXPECT_EQ(asked.text, saveOver + last + "\", which holds the league \"" +
                                              (old ? "Old League\" in the older layout"
                                                   : "VUD Sample League\"") +
                                              notAsRead +
                                              (exit  ? ""
                                               : old ? thenCannotRead
                                                     : thenReads) +
                                              ".");
                    EXPECT_EQ(asked.buttons, platform::MessageButtons::YesNoCancelDefaultNo);
                }
                if (!yes) {
                    EXPECT_EQ(Slurp(last), bytes);
                    if (exit) {
                        EXPECT_EQ(quits, 1);
                    } else {
                        // The load read last season's league.
                        EXPECT_EQ(Text(leagues(), "txtLeagueName"),
                                  old ? "Old League" : "VUD Sample League");
                        EXPECT_EQ(Text(leagues(), "txtCity", 2), old ? "Brill" : "Tarrow Vale");
                    }
                    continue;
                }
                EXPECT_EQ(Slurp(last), edited);
                if (exit) {
                    EXPECT_EQ(quits, 1);
                } else if (old) {
                    EXPECT_NE(dialogs.shown()[3].text.find("looks like the new layout"),
                              std::string::npos)
                        << dialogs.shown()[3].text;
                } else {
                    EXPECT_EQ(Text(leagues(), "txtGames", 1), "16"); // read back as saved
                }
            }
    {
        // The league's own file, chosen to be read again after an edit: Enter reads it as it is.
        fresh();
        {
            TestDialogs dialogs;
            dialogs.ChooseFile(sample);
            Click(leagues(), "cmdLoadNew");
        }
        Type(leagues(), "txtGames", 1, "16");
        TestDialogs dialogs;
        dialogs.ChooseFile(sample);
        dialogs.PressEnter();
        Click(leagues(), "cmdLoadNew");
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[1].text,
                  "Save changes to the league \"VUD Sample League\"?\n\nYes saves them to \"" +
                      sample + "\"" + thenReads + ".");
        EXPECT_EQ(Text(leagues(), "txtGames", 1), "18");
        EXPECT_EQ(Slurp(sample), Slurp(std::string(VUD_DATA) + "/sample.vud"));
    }
}

// A backup saved, and the league's own name typed back: the file still holds the league as this
// program read it there, so it is the league's own. The sample league read, saved as a backup,
// its own name (or a link to it) typed back into the Filename box, a city edited; Exit and both
// loads of another league answered by Enter: the edit is in the league file (through the link,
// which stays), and the question names the file plainly, nothing said to be lost, Yes the default.
TEST_F(LeagueFilesFormTest, ABackupSavedAndTheLeaguesNameTypedBackKeepsTheEditOnEnter) {
    namespace fs = std::filesystem;
    const std::string pristine = Slurp(sample);
    std::string other = pristine;
    other.replace(other.find("VUD Sample League"), 17, "Other League");
    const std::string otherLeague = dir.file("other.vud", other);
    const std::string link = dir.path("link.vud");
    fs::create_symlink("sample.vud", link);
    const auto fresh = [this] {
        w = std::make_unique<ManagerWindows>();
        w->quit = [this] { ++quits; };
        quits = 0;
        w->StartUp(std::string(VUD_DATA) + "/Manager.dat");
    };
    for (const std::string& typed : {sample, link})
        for (const std::string button : {"cmdExit", "cmdLoadNew", "cmdLoadOld"}) {
            SCOPED_TRACE(typed + ", " + button);
            const bool old = button == "cmdLoadOld", exit = button == "cmdExit";
            dir.file("sample.vud", pristine);
            fresh();
            {
                TestDialogs dialogs;
                dialogs.ChooseFile(sample);
                Click(leagues(), "cmdLoadNew");
            }
            TypeKeys(leagues(), "txtLeagueFilename", -1, dir.path("backup.vud"));
            {
                TestDialogs none; // a new file: no question
                Click(leagues(), "cmdSaveNew");
            }
            EXPECT_EQ(Slurp(dir.path("backup.vud")), pristine);
            TypeKeys(leagues(), "txtLeagueFilename", -1, typed);
            Type(leagues(), "txtCity", 1, "Quillmoor Heights");

            TestDialogs dialogs;
            if (old)
                dialogs.AnswerPrompt(oldLeague);
            else if (!exit)
                dialogs.ChooseFile(otherLeague);
            dialogs.PressEnter();
            Click(leagues(), button.c_str());
            const std::size_t question = exit ? 0 : 1;
            ASSERT_EQ(dialogs.shown().size(), question + 1);
            EXPECT_EQ(dialogs.shown()[question].text,
                      "Save changes to the league \"VUD Sample League\"?\n\nYes saves them to \"" +
                          typed + "\"" + (typed == link ? " (a link to \"sample.vud\")" : "") +
                          ".");
            EXPECT_EQ(dialogs.shown()[question].buttons, platform::MessageButtons::YesNoCancel);
            EXPECT_NE(Slurp(sample).find("\r\nQuillmoor Heights\r\n"), std::string::npos);
            EXPECT_EQ(Slurp(dir.path("backup.vud")), pristine);
            EXPECT_TRUE(fs::is_symlink(link));
            if (exit)
                EXPECT_EQ(quits, 1);
            else
                EXPECT_EQ(Text(leagues(), "txtLeagueName"), old ? "Old League" : "Other League");
        }
}
