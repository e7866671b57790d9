/*
 * Tests the league screen's reading and saving of league files: each test builds a Manager with
 * NewManager, often beside a LeagueScreen, reads fixtures through ClickLoadNew or ClickLoadOld,
 * edits through SetGridText and SetHeaderText, and saves through ClickSaveNew into a TempDir.
 * Questions a save may ask go to an AskYesNo callback, so each test picks the answer and can
 * record what was asked. The checks cover the exact bytes written, whether the league counts as
 * changed, what a failed or refused read or save leaves untouched, and which files the game's own
 * reader accepts.
 */
#include "manager/core/league_files.h"
#include "manager_fixture.h"

#include "common/league_file.h"
#include "common/numbers.h"

namespace {

// Resolves a fixture name under the manager fixtures through FixturePath, so tests compare against
// the same file they read.
std::string Fixture(const std::string& name) {
    return FixturePath("manager", name);
}

// Yes and No give the same answer to every question; a save that succeeds with No therefore shows
// it asked nothing that needed a yes.
const AskYesNo Yes = [](const std::string&) { return true; };
const AskYesNo No = [](const std::string&) { return false; };

} // namespace

TEST(LeagueFiles, TwoDivisionsOfFourWrite73LinesByteForByteAndReadBackEqual) {
    TempDir tmp("mgr_league_2x4");
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    ASSERT_TRUE(ClickLoadNew(*m, s, Fixture("league_2x4.vud"), &error)) << error;
    EXPECT_EQ(m->League.FileName, Fixture("league_2x4.vud"));
    EXPECT_EQ(s.header(HeaderBox::LeagueFilename), Fixture("league_2x4.vud"));
    SetHeaderText(*m, s, HeaderBox::LeagueFilename, tmp.path("copy.vud"));
    ASSERT_TRUE(ClickSaveNew(*m, No, &error)) << error; // 8 teams in 8 rows: nothing to ask
    const std::string written = Slurp(tmp.path("copy.vud"));
    // 73 = 5 lines before the divisions + 2 lines for each of the 2 divisions + 8 lines for each
    // of the 8 teams; the same count gives 5 + 2 + 8 * 3 = 31 for one division of three.
    EXPECT_EQ(CountLines(written), 73);
    EXPECT_EQ(written, Slurp(Fixture("league_2x4.vud")));
    auto back = NewManager();
    ASSERT_TRUE(LoadLeagueNewFormat(*back, tmp.path("copy.vud"), &error)) << error;
    // The copy is read by a second, fresh manager, so equality shows the round trip alone carries
    // the rows and division names.
    EXPECT_TRUE(SameRows(back->League, m->League));
    EXPECT_EQ(back->League.DivisionName, m->League.DivisionName);
    EXPECT_EQ(back->League.MaxImports, 20);
}

TEST(LeagueFiles, EachReadStartsFromACleanLeague) {
    TempDir tmp("mgr_league_old");
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    // Pins the older fixture's size, so a changed fixture fails here rather than in the field
    // checks below.
    ASSERT_EQ(CountLines(Slurp(Fixture("old_1x3.lg"))), 19);
    ASSERT_TRUE(ClickLoadNew(*m, s, Fixture("league_2x4.vud"), &error)) << error;
    ASSERT_TRUE(ClickLoadOld(*m, s, Fixture("old_1x3.lg"), &error)) << error;
    // Nothing of the league read before stays: no logo, colour or games in the rows read, no
    // second division.
    const LeagueTeam& row = *LeagueRow(*m, 1, 2);
    // The older layout has no logo, colours or games; these rows must come back empty instead of
    // keeping the league_2x4 values read just before.
    EXPECT_EQ(row.City, "Old2");
    EXPECT_EQ(row.StatFile, "old2.sts");
    EXPECT_EQ(row.LogoFile, "");
    EXPECT_EQ(row.Color1, "");
    EXPECT_EQ(row.Color2, "");
    EXPECT_EQ(row.Games, "");
    EXPECT_EQ(m->League.NumDivisions, 1);
    EXPECT_EQ(LeagueRow(*m, 2, 1)->City, "");
    EXPECT_EQ(m->League.DivisionName[2], "");
    // Saved, the rows read carry empty fields 5..8.
    SetHeaderText(*m, s, HeaderBox::LeagueFilename, tmp.path("converted.vud"));
    ASSERT_TRUE(ClickSaveNew(*m, No, &error)) << error;
    const std::string text = Slurp(tmp.path("converted.vud"));
    // One division of three teams, each written with all 8 fields even though the older layout
    // filled only the first four.
    EXPECT_EQ(CountLines(text), 5 + 2 + 8 * 3);
    // The stat file is the fourth field; the four empty lines after its CRLF are fields 5..8.
    EXPECT_NE(text.find("old2.sts\r\n\r\n\r\n\r\n\r\n"), std::string::npos);
    // A league file of one division after one of two leaves no row of the second.
    ASSERT_TRUE(ClickLoadNew(*m, s, Fixture("league_2x4.vud"), &error)) << error;
    ASSERT_TRUE(ClickLoadNew(*m, s, tmp.path("converted.vud"), &error)) << error;
    EXPECT_EQ(LeagueRow(*m, 1, 4)->City, "");
    EXPECT_EQ(LeagueRow(*m, 2, 1)->City, "");
}

TEST(LeagueFiles, TheLeagueCountsAsChangedOnlyAfterAnEditSinceItWasReadOrSaved) {
    TempDir tmp("mgr_league_changed");
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    EXPECT_FALSE(LeagueChanged(*m)); // an empty league at start
    ClickDivision(*m, s, 2);         // showing is no edit
    EXPECT_FALSE(LeagueChanged(*m));
    // Division 2 is shown but outside the counts; typing there still counts as an edit.
    SetGridText(*m, s, GridColumn::City, 1, "Alpha"); // a row beyond the counts too
    EXPECT_TRUE(LeagueChanged(*m));
    SetGridText(*m, s, GridColumn::City, 1, "");
    // Typing the old value back clears the flag, so the check compares contents rather than
    // counting keystrokes.
    EXPECT_FALSE(LeagueChanged(*m)); // typed back as it was
    ASSERT_TRUE(ClickLoadNew(*m, s, Fixture("league_2x4.vud"), &error)) << error;
    EXPECT_FALSE(LeagueChanged(*m));
    ClickDivision(*m, s, 2);
    EXPECT_FALSE(LeagueChanged(*m));
    // Row 3 of division 2 is edited while division 2 is shown.
    SetGridText(*m, s, GridColumn::Games, 3, "16");
    EXPECT_TRUE(LeagueChanged(*m));
    SetHeaderText(*m, s, HeaderBox::LeagueFilename, tmp.path("saved.vud"));
    ASSERT_TRUE(ClickSaveNew(*m, No, &error)) << error;
    EXPECT_FALSE(LeagueChanged(*m));
    ASSERT_TRUE(ClickLoadOld(*m, s, Fixture("old_1x3.lg"), &error)) << error;
    // A fresh read resets the saved state, even though the previous edit was saved elsewhere.
    EXPECT_FALSE(LeagueChanged(*m));
    SetHeaderText(*m, s, HeaderBox::MaxDressed, "41");
    EXPECT_TRUE(LeagueChanged(*m));
}

TEST(LeagueFiles, AFileThatFailsToReadLeavesTheLeagueAsItWas) {
    TempDir tmp("mgr_league_bad");
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    ASSERT_TRUE(ClickLoadNew(*m, s, Fixture("league_2x4.vud"), &error)) << error;
    const std::string full = Slurp(Fixture("league_2x4.vud"));
    std::string fiveDivisions = full;
    // The first " 2" line is taken as the division count and made 5, beyond the 1 to 4 divisions a
    // league may have.
    fiveDivisions.replace(fiveDivisions.find(" 2\r\n"), 4, " 5\r\n");
    // Three ways to fail: the file cut 30 bytes short, five divisions, and a path that does not
    // exist.
    const std::string bad[] = {tmp.file("short.vud", full.substr(0, full.size() - 30)),
                               tmp.file("five.vud", fiveDivisions), tmp.path("missing.vud")};
    const League before = m->League;
    const LeagueScreen shown = s;
    for (const auto& path : bad) {
        EXPECT_FALSE(ClickLoadNew(*m, s, path, &error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        // The cut-short file is tried only with the new-layout reader; the other two are tried
        // with both.
        if (path != bad[0]) {
            EXPECT_FALSE(ClickLoadOld(*m, s, path, &error)) << path;
        }
        // League rows, division count, file name, layout in use and the shown grid all stay as
        // they were before the failed read.
        EXPECT_TRUE(SameRows(m->League, before));
        EXPECT_EQ(m->League.NumDivisions, before.NumDivisions);
        EXPECT_EQ(m->League.FileName, Fixture("league_2x4.vud"));
        EXPECT_EQ(m->LeagueFormatInUse, LeagueFormat::New);
        EXPECT_EQ(s.Grid, shown.Grid);
    }
    // Cancel reads nothing and says nothing.
    EXPECT_FALSE(ClickLoadOld(*m, s, std::nullopt, &error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(ClickLoadNew(*m, s, std::string(), &error));
    EXPECT_TRUE(error.empty());
}

TEST(LeagueFiles, ATeamCountTheGameWillNotReadAsShownIsSavedOnlyAfterYes) {
    TempDir tmp("mgr_league_question");
    struct Case {
        int numTeams;
        bool asks;
    };
    // 8 matches the 2 divisions of 4 rows the fixture shows, so only it saves without asking; 10
    // and 7 disagree with the rows, and 25 is also over the limit of 24.
    const Case cases[] = {{8, false}, {10, true}, {7, true}, {25, true}};
    for (const auto& c : cases) {
        auto m = NewManager();
        LeagueScreen s;
        ASSERT_TRUE(LoadLeagueNewFormat(*m, Fixture("league_2x4.vud"), nullptr));
        m->League.NumTeams = c.numTeams;
        m->League.FileName = tmp.path("q" + std::to_string(c.numTeams) + ".vud");
        // LeagueSaveQuestion is asked on the League alone, before any click, and must be non-empty
        // exactly for the cases that ask.
        EXPECT_EQ(!LeagueSaveQuestion(m->League).empty(), c.asks) << c.numTeams;
        std::string asked;
        const AskYesNo no = [&](const std::string& q) {
            asked = q;
            return false;
        };
        std::string error;
        const bool saved = ClickSaveNew(*m, no, &error);
        EXPECT_EQ(saved, !c.asks);
        EXPECT_EQ(!asked.empty(), c.asks);
        // Answering no to the question writes nothing at all, not even a partial file.
        EXPECT_EQ(std::filesystem::exists(m->League.FileName), !c.asks);
        if (c.asks) {
            EXPECT_NE(asked.find("will not read"), std::string::npos) << asked;
            ASSERT_TRUE(ClickSaveNew(*m, Yes, &error)) << error;
            // After yes, the count is written as given, formatted by PrintNumber and ending in
            // CRLF.
            EXPECT_NE(Slurp(m->League.FileName).find(PrintNumber(c.numTeams) + "\r\n"),
                      std::string::npos);
        }
    }
    EXPECT_NE(LeagueSaveQuestion([] {
                  League l;
                  l.NumTeams = 25;
                  return l;
              }())
                  .find("at most 24"),
              std::string::npos);
}

TEST(LeagueFiles, WhatCannotBeWrittenIsRefusedBeforeAnythingIsWritten) {
    TempDir tmp("mgr_league_refused");
    auto m = NewManager();
    ASSERT_TRUE(LoadLeagueNewFormat(*m, Fixture("league_2x4.vud"), nullptr));
    const std::string before = Slurp(Fixture("league_2x4.vud"));
    const std::string previous = tmp.file("league.vud", before);
    m->League.FileName = previous;
    std::string error;
    // A comma in a city is refused outright, whatever the answer to any question.
    LeagueRow(*m, 1, 3)->City = "Regina, Sask";
    EXPECT_FALSE(ClickSaveNew(*m, Yes, &error));
    EXPECT_NE(error.find("comma"), std::string::npos) << error;
    LeagueRow(*m, 1, 3)->City = "Regina";
    // The game reads a league of 1 to 4 divisions only: 0 is refused as 5 is.
    for (const int divisions : {5, 0}) {
        m->League.NumDivisions = divisions;
        EXPECT_FALSE(ClickSaveNew(*m, Yes, &error));
        EXPECT_NE(error.find("A league has 1 to 4 divisions; this one has " +
                             std::to_string(divisions) + "."),
                  std::string::npos)
            << error;
    }
    // None of the refused saves touched the file already there.
    EXPECT_EQ(Slurp(previous), before);
    m->League.NumDivisions = 2;
    // A folder that does not exist fails at writing, with a message that says the file cannot be
    // written.
    m->League.FileName = tmp.path("no/such/folder/league.vud");
    EXPECT_FALSE(ClickSaveNew(*m, Yes, &error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
    // With no file name the message points at the Filename box.
    m->League.FileName.clear();
    EXPECT_FALSE(ClickSaveNew(*m, Yes, &error));
    EXPECT_NE(error.find("Filename"), std::string::npos) << error;
}

TEST(LeagueFiles, TheLeagueListTakesEitherCase) {
    // The extension matches in any case, but only as the whole ending after a dot: "vudx" and a
    // bare "vud" do not count.
    for (const char* name : {"2001.vud", "2001.VUD", "a.Vud"}) EXPECT_TRUE(IsLeagueFileName(name));
    for (const char* name : {"2001.vudx", "vud", "a.tm"}) EXPECT_FALSE(IsLeagueFileName(name));
    EXPECT_NE(std::string(LeagueFileFilter).find("*.VUD"), std::string::npos);
}

TEST(LeagueFiles, AMaxDressedAboveARosterIsSavedOnlyAfterYes) {
    // The game refuses a league that dresses more players than a roster holds.
    TempDir tmp("mgr_league_dressed");
    for (const int dressed : {72, 73}) {
        auto m = NewManager();
        ASSERT_TRUE(LoadLeagueNewFormat(*m, Fixture("league_2x4.vud"), nullptr));
        m->League.MaxDressed = dressed;
        m->League.FileName = tmp.path("d" + std::to_string(dressed) + ".vud");
        // The two values straddle MaxPlayers, so exactly one of them asks.
        const bool asks = dressed > MaxPlayers;
        std::string asked, error;
        const AskYesNo no = [&](const std::string& q) {
            asked = q;
            return false;
        };
        EXPECT_EQ(ClickSaveNew(*m, no, &error), !asks) << error;
        EXPECT_EQ(std::filesystem::exists(m->League.FileName), !asks);
        if (asks) {
            EXPECT_NE(asked.find("Max Dressed"), std::string::npos) << asked;
            ASSERT_TRUE(ClickSaveNew(*m, Yes, &error)) << error;
        }
        League season;
        // The game's reader, ReadLeagueFile, refuses the file saved after yes and reads the other
        // one, which is why the manager asks first.
        EXPECT_EQ(ReadLeagueFile(m->League.FileName, season, &error), !asks) << dressed;
    }
}

TEST(LeagueFiles, RowsTheFileWillNotHoldAreNamedAndStayUnsaved) {
    TempDir tmp("mgr_league_rows_left_out");
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    ASSERT_TRUE(ClickLoadNew(*m, s, Fixture("league_2x4.vud"), &error)) << error;
    SetHeaderText(*m, s, HeaderBox::LeagueFilename, tmp.path("saved.vud"));
    // Reading the fixture leaves nothing outside the counts, so there is neither a list nor a
    // question.
    EXPECT_EQ(RowsNotSavedText(m->League), ""); // the divisions shown paint no row
    EXPECT_EQ(LeagueSaveQuestion(m->League), "");
    // Row 5 of division 1 (of 4) typed, and a division beyond the 2 in use named.
    SetGridText(*m, s, GridColumn::City, 5, "Extraton");
    SetGridText(*m, s, GridColumn::Games, 5, "18");
    ClickDivision(*m, s, 3);
    SetHeaderText(*m, s, HeaderBox::DivisionName, "North");
    const std::string rows = RowsNotSavedText(m->League);
    // Row 5 is beyond division 1's 4 teams and division 3 is beyond the 2 in use; each is named
    // with the count that leaves it out.
    EXPECT_NE(rows.find("\n  Row 5 (Extraton) of division 1 (" + m->League.DivisionName[1] +
                        "): its # of Teams is 4.\n  The whole of division 3 (North): Number of "
                        "Divisions is 2.\n"),
              std::string::npos)
        << rows;
    // A row holding only a colour other than 0 is a row typed too; one of colour 0 is not.
    ClickDivision(*m, s, 2);
    // A colour of 0 counts as empty, so row 6 stays unlisted; 9 makes it a typed row.
    SetGridText(*m, s, GridColumn::Color1, 6, "0");
    EXPECT_EQ(RowsNotSavedText(m->League).find("Row 6"), std::string::npos);
    SetGridText(*m, s, GridColumn::Color1, 6, "9");
    EXPECT_NE(RowsNotSavedText(m->League).find("Row 6 of division 2"), std::string::npos);
    // Asked first; Yes writes the league without them, which still count as not saved.
    std::string asked;
    const AskYesNo yes = [&](const std::string& q) {
        asked = q;
        return true;
    };
    ASSERT_TRUE(ClickSaveNew(*m, yes, &error)) << error;
    EXPECT_NE(asked.find(RowsNotSavedText(m->League)), std::string::npos) << asked;
    // The saved bytes equal the fixture, so rows outside the counts are left out of the file
    // entirely.
    EXPECT_EQ(Slurp(tmp.path("saved.vud")), Slurp(Fixture("league_2x4.vud")));
    // The league still counts as changed, since the rows typed beyond the counts were never saved.
    EXPECT_TRUE(LeagueChanged(*m));
    // Emptied again, nothing is left out: the league is as saved.
    SetGridText(*m, s, GridColumn::Color1, 6, "");
    ClickDivision(*m, s, 3);
    SetHeaderText(*m, s, HeaderBox::DivisionName, "");
    ClickDivision(*m, s, 1);
    SetGridText(*m, s, GridColumn::City, 5, "");
    SetGridText(*m, s, GridColumn::Games, 5, "");
    // Clearing every typed cell and the division name brings the league back to what was saved,
    // with no edit left.
    EXPECT_EQ(RowsNotSavedText(m->League), "");
    EXPECT_FALSE(LeagueChanged(*m));
}

TEST(LeagueFiles, TheQuestionBeforeChangesAreDroppedNamesTheLeagueOrTheTeam) {
    auto m = NewManager();
    // With no file name and no league name the league is "the new league"; a league name, once
    // set, is preferred over the file name.
    EXPECT_EQ(SaveChangesQuestion(LeagueTitle(*m)), "Save changes to the new league?");
    m->League.FileName = "prairie.vud";
    EXPECT_EQ(SaveChangesQuestion(LeagueTitle(*m)), "Save changes to the league \"prairie.vud\"?");
    m->League.LeagueName = "Prairie League";
    EXPECT_EQ(SaveChangesQuestion(LeagueTitle(*m)),
              "Save changes to the league \"Prairie League\"?");

    // The team title reads the row picked by CurrentDivision and CurrentTeamRow, here row 3 of
    // division 2.
    m->CurrentDivision = 2;
    m->CurrentTeamRow = 3;
    EXPECT_EQ(SaveChangesQuestion(TeamTitle(*m)), "Save changes to the new team?");
    LeagueRow(*m, 2, 3)->TeamFile = "ashby.tm";
    EXPECT_EQ(TeamTitle(*m), "the team \"ashby.tm\"");
    LeagueRow(*m, 2, 3)->Nickname = "Aces";
    EXPECT_EQ(TeamTitle(*m), "the team \"Aces\"");
    LeagueRow(*m, 2, 3)->City = "Ashby";
    // Falls back from city plus nickname, to the nickname alone, to the team file, to "the new
    // team".
    EXPECT_EQ(SaveChangesQuestion(TeamTitle(*m)), "Save changes to the team \"Ashby Aces\"?");
}

TEST(LeagueFiles, EachLayoutsReaderRefusesTheOthersFileNamingTheButtonThatReadsIt) {
    TempDir tmp("mgr_league_other_layout");
    const std::string newer = Fixture("league_2x4.vud"), older = Fixture("old_1x3.lg");
    struct Case {
        LeagueFormat button;
        std::string file, told;
    };
    const Case cases[] = {
        {LeagueFormat::Old, newer,
         "The league file \"" + newer +
             "\" looks like the new layout. Read it with the \"Load League (new format)\" "
             "button."},
        {LeagueFormat::New, older,
         "The league file \"" + older +
             "\" looks like the older layout. Read it with the \"Load League (old format)\" "
             "button."},
    };
    for (const Case& c : cases) {
        // A league read and edited before stays as it was, on the screen too.
        auto m = NewManager();
        LeagueScreen s;
        std::string error;
        ASSERT_TRUE(ClickLoadNew(*m, s, Fixture("league_2x4.vud"), &error)) << error;
        // The edit makes the league unsaved, so the checks below show that a refused read leaves
        // that edit and its unsaved state alone.
        SetGridText(*m, s, GridColumn::City, 2, "Edited");
        const LeagueScreen shown = s;
        const std::string asSaved = m->LeagueAsSaved;
        // The older fixture goes to the new-layout button and the newer fixture to the
        // older-layout button, each the wrong reader.
        const bool read = c.button == LeagueFormat::Old ? ClickLoadOld(*m, s, c.file, &error)
                                                        : ClickLoadNew(*m, s, c.file, &error);
        EXPECT_FALSE(read);
        EXPECT_EQ(error, c.told);
        EXPECT_EQ(m->League.FileName, newer);
        EXPECT_EQ(LeagueRow(*m, 1, 2)->City, "Edited");
        EXPECT_EQ(s.Grid, shown.Grid);
        // LeagueAsSaved is unchanged, so the edit still counts as unsaved after the refusal.
        EXPECT_EQ(m->LeagueAsSaved, asSaved);
        EXPECT_EQ(m->LeagueFormatInUse, LeagueFormat::New);
    }
    // Each reader still reads its own layout.
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    EXPECT_TRUE(ClickLoadOld(*m, s, older, &error)) << error;
    EXPECT_TRUE(ClickLoadNew(*m, s, newer, &error)) << error;
}

TEST(LeagueFiles, ASaveOverAnOlderLayoutFileAsksAndNoLeavesItByteForByte) {
    TempDir tmp("mgr_league_over_old");
    const std::string file = tmp.path("old.lg");
    std::filesystem::copy_file(Fixture("old_1x3.lg"), file);
    const std::string bytes = Slurp(file);
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    ASSERT_TRUE(ClickLoadOld(*m, s, file, &error)) << error;
    SetHeaderText(*m, s, HeaderBox::LeagueName, "Renamed");
    std::vector<std::string> asked;
    // Builds an AskYesNo that records every question into asked and gives the fixed answer.
    const auto answer = [&asked](bool yes) {
        return AskYesNo([&asked, yes](const std::string& q) {
            asked.push_back(q);
            return yes;
        });
    };
    EXPECT_FALSE(ClickSaveNew(*m, answer(false), &error));
    // Answering no ends the save without error: declining is not a failure to report.
    EXPECT_EQ(error, "");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "The league file \"" + file +
                            "\" holds a league in the older layout. Saving replaces it with the "
                            "new layout, which \"Load League (old format)\" cannot read. Save in "
                            "the new layout?");
    EXPECT_EQ(Slurp(file), bytes);
    // The renamed league is still unsaved after the refusal.
    EXPECT_TRUE(LeagueChanged(*m));
    // Yes writes the new layout, which the new reader reads back and the older one refuses.
    ASSERT_TRUE(ClickSaveNew(*m, answer(true), &error)) << error;
    // 5 + 2 + 8 * 3 lines, the new layout of one division of three teams.
    EXPECT_EQ(CountLines(Slurp(file)), 5 + 2 + 8 * 3);
    EXPECT_EQ(LeagueFileLayout(file), LeagueLayout::New);
    EXPECT_FALSE(LeagueChanged(*m));
    EXPECT_FALSE(ClickLoadOld(*m, s, file, &error));
    EXPECT_NE(error.find("looks like the new layout"), std::string::npos) << error;
    // A save over the new layout asks nothing.
    asked.clear();
    ASSERT_TRUE(ClickSaveNew(*m, answer(false), &error)) << error;
    EXPECT_TRUE(asked.empty());
    // A file that does not exist holds no older layout, so there is nothing to ask.
    EXPECT_EQ(OlderLayoutSaveQuestion(tmp.path("none.vud")), "");
}
