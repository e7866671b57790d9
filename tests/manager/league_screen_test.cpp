/*
 * Tests for the league screen. They cover what typed text in the colour, number and division boxes
 * stores in the manager's league, and how the colour boxes are painted. They also cover which
 * division's values the boxes show after division buttons and league loads, and how the row
 * buttons open, create or refuse a team. Each test starts from a fresh NewManager and
 * LeagueScreen, drives them through the Set...Text and Click... helpers, then checks both the
 * screen (grid, header, Paint) and the league's own rows through LeagueRow.
 */
#include "manager/core/league_files.h"
#include "manager/core/league_screen.h"
#include "manager/core/old_team_format.h"
#include "manager/core/team_buffers.h"
#include "manager_fixture.h"

#include "common/team_file.h"

namespace {

// Path of a named file among the manager's test fixtures.
std::string Fixture(const std::string& name) {
    return FixturePath("manager", name);
}

} // namespace

TEST(LeagueScreen, ColorBoxStoresItsCodeAndPaintsOnTheOtherBoxsColor) {
    struct Case {
        const char* typed;
        const char* stored;
        int back;
    };
    // Each case is the typed text, the code the field stores, and the background painted. "20" and
    // "-1" both store 15, "" stores 0, and "3x" keeps its leading 3. The halves round to the even
    // neighbour: 7.5 gives 8 and 6.5 gives 6.
    const Case cases[] = {{"20", "15", 15}, {"", "0", 0},   {"7.5", "8", 8},
                          {"6.5", "6", 6},  {"3x", "3", 3}, {"-1", "15", 15}};
    for (const auto& c : cases) {
        auto m = NewManager();
        LeagueScreen s;
        // The second box is set to "4" first, so every case expects text colour 4 on the first
        // box.
        SetGridText(*m, s, GridColumn::Color2, 2, "4");
        SetGridText(*m, s, GridColumn::Color1, 2, "x"); // a change, so "" is one too
        SetGridText(*m, s, GridColumn::Color1, 2, c.typed);
        EXPECT_EQ(s.grid(GridColumn::Color1, 2), c.typed); // the box keeps what was typed
        EXPECT_EQ(LeagueRow(*m, 1, 2)->Color1, c.stored) << c.typed;
        // Paint is indexed by box, then row: Paint[1][2] is the first colour box of row 2. Its
        // background comes from its own stored code and its text colour from the other box.
        EXPECT_EQ(s.Paint[1][2], (BoxPaint{c.back, 4})) << c.typed;
        EXPECT_EQ(LeagueRow(*m, 1, 2)->Color2, "4"); // the other box's field is not touched
    }
    // The other box's text outside 0..15 paints the text in colour 15.
    auto m = NewManager();
    LeagueScreen s;
    SetGridText(*m, s, GridColumn::Color1, 1, "99");
    SetGridText(*m, s, GridColumn::Color2, 1, "2");
    // Paint[2][1] is the second box of row 1. It takes its background from its own "2", and its
    // text colour is 15 because the first box holds 99.
    EXPECT_EQ(s.Paint[2][1], (BoxPaint{2, 15}));
}

TEST(LeagueScreen, NumberBoxesStoreWholeNumbersAndKeepTheOldValueBeyond16Bits) {
    auto m = NewManager();
    LeagueScreen s;
    SetHeaderText(*m, s, HeaderBox::NoOfTeams, "10");
    EXPECT_EQ(m->League.NumTeams, 10);
    // 99999 does not fit in 16 bits, so the field keeps the 10 stored before instead of changing.
    SetHeaderText(*m, s, HeaderBox::NoOfTeams, "99999");
    EXPECT_EQ(m->League.NumTeams, 10);
    // Text with no number is not treated like an out-of-range one: it stores 0.
    SetHeaderText(*m, s, HeaderBox::NoOfTeams, "abc");
    EXPECT_EQ(m->League.NumTeams, 0);
    // 45.5 rounds to 46.
    SetHeaderText(*m, s, HeaderBox::MaxDressed, "45.5");
    EXPECT_EQ(m->League.MaxDressed, 46);
    // Before any division button, the division boxes edit division 1.
    SetHeaderText(*m, s, HeaderBox::DivisionName, "East");
    EXPECT_EQ(m->League.DivisionName[1], "East");
}

TEST(LeagueScreen, ADivisionEditedThenAnotherShownKeepsItsValues) {
    auto m = NewManager();
    LeagueScreen s;
    ClickDivision(*m, s, 1);
    SetHeaderText(*m, s, HeaderBox::DivisionName, "East");
    SetHeaderText(*m, s, HeaderBox::TeamInDiv, "2");
    SetGridText(*m, s, GridColumn::City, 1, "Alpha");
    SetGridText(*m, s, GridColumn::Color1, 1, "3");
    SetGridText(*m, s, GridColumn::Games, 1, "18");
    // Division 1's typed values must already be in its league rows by now, since the boxes are
    // refilled from division 2's empty rows.
    ClickDivision(*m, s, 2);
    EXPECT_EQ(s.header(HeaderBox::DivisionName), "");
    EXPECT_EQ(s.grid(GridColumn::City, 1), "");
    EXPECT_EQ(s.Paint[1][1], (BoxPaint{0, 0})); // an empty row is painted black
    // With division 2 shown, this text lands in division 2, row 1, as checked below.
    SetGridText(*m, s, GridColumn::City, 1, "Beta");
    // Returning to division 1 refills every box from the fields stored before the switch.
    ClickDivision(*m, s, 1);
    EXPECT_EQ(s.SelectedDivision, 1);
    EXPECT_EQ(s.header(HeaderBox::DivisionName), "East");
    EXPECT_EQ(s.header(HeaderBox::TeamInDiv), "2");
    EXPECT_EQ(s.grid(GridColumn::City, 1), "Alpha");
    EXPECT_EQ(s.grid(GridColumn::Color1, 1), "3");
    EXPECT_EQ(s.grid(GridColumn::Games, 1), "18");
    EXPECT_EQ(LeagueRow(*m, 2, 1)->City, "Beta");
    // Showing a division stores a colour field in the colour rule's form when its box changes.
    LeagueRow(*m, 2, 3)->Color1 = "20";
    // The field is changed behind the screen, so re-showing division 2 changes row 3's box from ""
    // to "20", and that change stores the rule's "15".
    ClickDivision(*m, s, 2);
    EXPECT_EQ(LeagueRow(*m, 2, 3)->Color1, "15");
    // A box whose text does not change stores nothing: the empty field stays empty.
    EXPECT_EQ(LeagueRow(*m, 2, 3)->Color2, "");
}

TEST(LeagueScreen, AnOlderLayoutLeagueShowsNothingOfTheLeagueShownBefore) {
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    // A two-division league of four rows each, which fills logo, colour and games boxes that the
    // older-layout load below must clear.
    ASSERT_TRUE(ClickLoadNew(*m, s, Fixture("league_2x4.vud"), &error)) << error;
    EXPECT_EQ(s.grid(GridColumn::City, 4), "City4");
    EXPECT_EQ(s.grid(GridColumn::Color1, 2), "2");
    ASSERT_TRUE(ClickLoadOld(*m, s, Fixture("old_1x3.lg"), &error)) << error;
    EXPECT_EQ(m->LeagueFormatInUse, LeagueFormat::Old);
    EXPECT_EQ(s.header(HeaderBox::LeagueName), "Old League");
    EXPECT_EQ(s.header(HeaderBox::TeamInDiv), "3");
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(s.grid(GridColumn::City, r), "Old" + std::to_string(r));
        EXPECT_EQ(s.grid(GridColumn::StatFilename, r), "old" + std::to_string(r) + ".sts");
    }
    // No logo, colour or games of the league read before, and no row beyond the three read,
    // on the screen or in the league.
    for (int r = 1; r <= 8; ++r) {
        for (auto c :
             {GridColumn::LogoFilename, GridColumn::Color1, GridColumn::Color2, GridColumn::Games})
            EXPECT_EQ(s.grid(c, r), "") << r;
        EXPECT_EQ(s.Paint[1][r], BoxPaint{}) << r;
        EXPECT_EQ(s.Paint[2][r], BoxPaint{}) << r;
        if (r > 3) {
            EXPECT_EQ(s.grid(GridColumn::City, r), "") << r;
        }
    }
    EXPECT_EQ(LeagueRow(*m, 1, 1)->LogoFile, "");
    EXPECT_EQ(LeagueRow(*m, 1, 2)->Games, "");
    // Division buttons keep the older layout until a league file is read.
    SetGridText(*m, s, GridColumn::LogoFilename, 1, "typed.jpg");
    ClickDivision(*m, s, 2);
    // Under the older layout the division button leaves division 1's boxes, including the typed
    // logo, in place.
    EXPECT_EQ(s.grid(GridColumn::City, 1), "Old1"); // still division 1's boxes
    EXPECT_EQ(s.grid(GridColumn::LogoFilename, 1), "typed.jpg");
}

TEST(LeagueScreen, RowButtonsTakeTheGamesFromTheBoxOrTheField) {
    TempDir tmp("mgr_row_buttons");
    auto m = NewManager();
    LeagueScreen s;
    auto team = MakeTeam(3);
    ASSERT_TRUE(WriteTeamFile(tmp.path("a.tm"), *team, nullptr));
    // An older-layout copy of the same roster.
    const std::string old = " 1\r\nA\r\nB\r\nP1\r\n\r\n\r\n" + std::string() + [] {
        std::string n;
        for (int i = 1; i <= 40; ++i) n += " 1\r\n";
        return n;
    }() + " 1\r\n 1\r\n 1\r\n 0\r\n 0\r\n 0\r\n 0\r\n 3             2.5           .4\r\n";
    tmp.file("old.tm", old);
    // The same row number in two divisions: division 1 names the new-layout file with 12 games,
    // and division 2 the older-layout file with 10.
    SetRow(*m, 1, 2, "Alpha", tmp.path("a.tm"), tmp.path("a.sts"), "12");
    SetRow(*m, 2, 2, "Gamma", tmp.path("old.tm"), tmp.path("old.sts"), "10");
    ClickDivision(*m, s, 1);
    // Division 1's Games box of row 2 shows 12; division 2 is chosen without being shown.
    m->CurrentDivision = 2;
    std::string error;
    // Edit reads the older-layout file of the chosen division's row 2 ("old.tm"), but takes its
    // games from the box on screen, 12 rather than 10.
    ASSERT_TRUE(ClickEditTeam(*m, s, 2, &error)) << error;
    EXPECT_EQ(m->CurrentTeam.Games, 12); // from the box, which shows division 1's row
    EXPECT_EQ(m->CurrentTeamRow, 2);
    EXPECT_EQ(m->RosterMode, RosterMode::RosterShown);
    m->CurrentDivision = 1;
    LeagueRow(*m, 1, 2)->Games = "17"; // the field, apart from the box
    // Load under "New" takes its games from the league field, 17, not from the box, which still
    // shows 12.
    ASSERT_TRUE(ClickLoadNewTeam(*m, s, 2, &error)) << error;
    EXPECT_EQ(m->CurrentTeam.Games, 17);
    EXPECT_EQ(m->CurrentTeam.NumPlayers, 3);
}

TEST(LeagueScreen, CreateStartsFromACleanRecord) {
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    // A loaded two-player team first, so each value checked below shows that Create replaced it
    // rather than kept it.
    ASSERT_TRUE(LoadTeamNewFormat(*m, Fixture("two_players.tm"), &error)) << error;
    m->CurrentTeam.PenaltyTotal = 9;
    SetRow(*m, 1, 5, "Echo", "echo.tm", "echo.sts", "16");
    ClickCreateTeam(*m, s, 5);
    const ManagerTeam& t = m->CurrentTeam;
    EXPECT_EQ(t.NumPlayers, 0);
    EXPECT_EQ(t.OffFormation, 2);
    EXPECT_EQ(t.DefFormation, 2);
    EXPECT_EQ(t.PenaltyAverage, 0);
    EXPECT_EQ(t.RunFreq, 0);
    // The 16 games come from row 5's field.
    EXPECT_EQ(t.Games, 16);
    EXPECT_EQ(m->CurrentTeamRow, 5);
    EXPECT_EQ(m->RosterMode, RosterMode::RosterHidden);
    EXPECT_EQ(t.Lineup.Place, Lineup{}.Place);
    EXPECT_EQ(t.Players[1].text(PT::LastName), "");
    EXPECT_TRUE(t.Loaded);
}

TEST(LeagueScreen, ATeamThatFailsToLoadOpensNothingAndIsNeverSaved) {
    TempDir tmp("mgr_failed_load");
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    ASSERT_TRUE(LoadTeamNewFormat(*m, Fixture("two_players.tm"), &error)) << error;
    m->CurrentTeamRow = 1;
    const std::string whole = Slurp(Fixture("two_players.tm"));
    // Cutting the last 100 bytes makes the fixture unreadable.
    const std::string truncated = whole.substr(0, whole.size() - 100);
    SetRow(*m, 1, 3, "Broken", tmp.file("broken.tm", truncated), "b.sts");
    SetRow(*m, 1, 4, "Nothing", "", "n.sts");
    EXPECT_FALSE(ClickLoadNewTeam(*m, s, 3, &error));
    EXPECT_NE(error.find("broken.tm"), std::string::npos) << error;
    EXPECT_FALSE(ClickEditTeam(*m, s, 3, &error));
    EXPECT_NE(error.find("broken.tm"), std::string::npos) << error;
    EXPECT_FALSE(ClickLoadNewTeam(*m, s, 4, &error));
    EXPECT_NE(error.find("names no team file"), std::string::npos) << error;
    // After three failed loads the row, the roster and the first player are still those of the
    // team loaded before.
    EXPECT_EQ(m->CurrentTeamRow, 1);
    EXPECT_EQ(m->CurrentTeam.NumPlayers, 2);
    EXPECT_EQ(m->CurrentTeam.Players[1].text(PT::LastName), "Brandt");
    EXPECT_FALSE(SaveTeamNewFormat(*m, &error));
    // The refused save leaves the broken file with its truncated bytes.
    EXPECT_EQ(Slurp(tmp.path("broken.tm")), truncated);
}

TEST(LeagueScreen, ATeamFileOfTheOtherLayoutSaysWhichButtonReadsIt) {
    TempDir tmp("mgr_other_layout");
    auto m = NewManager();
    LeagueScreen s;
    ASSERT_TRUE(WriteTeamFile(tmp.path("new.tm"), *MakeTeam(3), nullptr));
    // Only the Team part of the current team is assigned, so that SaveTeamDosFormat can write it
    // in the older layout.
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(3);
    ASSERT_TRUE(SaveTeamDosFormat(*m, tmp.path("old.tm"), nullptr));
    SetRow(*m, 1, 1, "Alpha", tmp.path("new.tm"), "a.sts");
    SetRow(*m, 1, 2, "Beta", tmp.path("old.tm"), "b.sts");
    std::string error;
    EXPECT_FALSE(ClickEditTeam(*m, s, 1, &error));
    // Each message names the button that reads this layout, and the row it was clicked on.
    EXPECT_EQ(error, "The team file \"" + tmp.path("new.tm") +
                         "\" looks like the new layout. Read it with the \"Load\" button under "
                         "\"New\" of row 1.");
    EXPECT_FALSE(ClickLoadNewTeam(*m, s, 2, &error));
    EXPECT_EQ(error, "The team file \"" + tmp.path("old.tm") +
                         "\" looks like the older layout. Read it with the \"Load\" button "
                         "under \"Old\" of row 2.");
    // A file of neither layout keeps the reader's own message.
    SetRow(*m, 1, 3, "Gamma", tmp.file("bad.tm", " 1\r\nA\r\n"), "c.sts");
    EXPECT_FALSE(ClickLoadNewTeam(*m, s, 3, &error));
    // The file matches neither layout, so no "looks like" hint is added, but the message still
    // names the file.
    EXPECT_EQ(error.find("looks like"), std::string::npos) << error;
    EXPECT_NE(error.find("bad.tm"), std::string::npos) << error;
}

TEST(LeagueScreen, TheFirstSaveAfterAnOlderLayoutLoadAsksBeforeReplacingTheFile) {
    TempDir tmp("mgr_old_layout_save");
    auto m = NewManager();
    LeagueScreen s;
    static_cast<Team&>(m->CurrentTeam) = *MakeTeam(3);
    ASSERT_TRUE(SaveTeamDosFormat(*m, tmp.path("old.tm"), nullptr));
    const std::string old = Slurp(tmp.path("old.tm"));
    SetRow(*m, 1, 1, "Alpha", tmp.path("old.tm"), "a.sts");
    std::string error, asked;
    ASSERT_TRUE(ClickEditTeam(*m, s, 1, &error)) << error;
    // Builds a prompt that records the question asked and gives the chosen answer.
    auto answer = [&asked](bool yes) {
        return AskYesNo([&asked, yes](const std::string& q) {
            asked = q;
            return yes;
        });
    };
    EXPECT_FALSE(SaveTeamAsked(*m, answer(false), &error));
    // A declined save returns false without an error message, and the file is left as it was.
    EXPECT_TRUE(error.empty());
    EXPECT_NE(asked.find(tmp.path("old.tm")), std::string::npos) << asked;
    EXPECT_NE(asked.find("older layout"), std::string::npos) << asked;
    EXPECT_EQ(Slurp(tmp.path("old.tm")), old);
    // A new-layout file standing at that path by now is named as such.
    ASSERT_TRUE(WriteTeamFile(tmp.path("old.tm"), *MakeTeam(5, "Other"), nullptr));
    const std::string other = Slurp(tmp.path("old.tm"));
    EXPECT_FALSE(SaveTeamAsked(*m, answer(false), &error));
    // The question reflects what the file at that path holds now, not what was loaded from it.
    EXPECT_NE(asked.find("holds a team file in the new layout"), std::string::npos) << asked;
    EXPECT_EQ(Slurp(tmp.path("old.tm")), other);
    ASSERT_TRUE(SaveTeamAsked(*m, answer(true), &error)) << error;
    auto back = std::make_unique<Team>();
    // The saved file reads back with the new-layout reader, holding this team's three players.
    ASSERT_TRUE(ReadTeamFile(tmp.path("old.tm"), *back, &error)) << error;
    EXPECT_EQ(back->NumPlayers, 3);
    // Once saved, the file holds this team: later saves ask nothing.
    asked.clear();
    EXPECT_TRUE(SaveTeamAsked(*m, answer(false), &error)) << error;
    EXPECT_TRUE(asked.empty());
    // A team read in the new layout asks nothing either.
    ASSERT_TRUE(ClickLoadNewTeam(*m, s, 1, &error)) << error;
    EXPECT_TRUE(SaveTeamAsked(*m, answer(false), &error)) << error;
    EXPECT_TRUE(asked.empty());
}
