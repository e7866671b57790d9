#include "manager/core/league_files.h"
#include "manager/core/league_screen.h"
#include "manager/core/team_buffers.h"
#include "manager_fixture.h"

#include "common/team_file.h"

namespace {

std::string Fixture(const std::string& name) {
    return FixturePath("manager", name);
}

} // namespace

TEST(LeagueScreen, ColourBoxStoresItsCodeAndPaintsOnTheOtherBoxsColour) {
    struct Case {
        const char* typed;
        const char* stored;
        int back;
    };
    const Case cases[] = {{"20", "15", 15}, {"", "0", 0},   {"7.5", "8", 8},
                          {"6.5", "6", 6},  {"3x", "3", 3}, {"-1", "15", 15}};
    for (const auto& c : cases) {
        auto m = NewManager();
        LeagueScreen s;
        SetGridText(*m, s, GridColumn::Color2, 2, "4");
        SetGridText(*m, s, GridColumn::Color1, 2, "x"); // a change, so "" is one too
        SetGridText(*m, s, GridColumn::Color1, 2, c.typed);
        EXPECT_EQ(s.grid(GridColumn::Color1, 2), c.typed); // the box keeps what was typed
        EXPECT_EQ(LeagueRow(*m, 1, 2)->Color1, c.stored) << c.typed;
        EXPECT_EQ(s.Paint[1][2], (BoxPaint{c.back, 4})) << c.typed;
        EXPECT_EQ(LeagueRow(*m, 1, 2)->Color2, "4"); // the other box's field is not touched
    }
    // The other box's text outside 0..15 paints the text in colour 15.
    auto m = NewManager();
    LeagueScreen s;
    SetGridText(*m, s, GridColumn::Color1, 1, "99");
    SetGridText(*m, s, GridColumn::Color2, 1, "2");
    EXPECT_EQ(s.Paint[2][1], (BoxPaint{2, 15}));
}

TEST(LeagueScreen, NumberBoxesStoreWholeNumbersAndKeepTheOldValueBeyond16Bits) {
    auto m = NewManager();
    LeagueScreen s;
    SetHeaderText(*m, s, HeaderBox::NoOfTeams, "10");
    EXPECT_EQ(m->League.NumTeams, 10);
    SetHeaderText(*m, s, HeaderBox::NoOfTeams, "99999");
    EXPECT_EQ(m->League.NumTeams, 10);
    SetHeaderText(*m, s, HeaderBox::NoOfTeams, "abc");
    EXPECT_EQ(m->League.NumTeams, 0);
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
    ClickDivision(*m, s, 2);
    EXPECT_EQ(s.header(HeaderBox::DivisionName), "");
    EXPECT_EQ(s.grid(GridColumn::City, 1), "");
    EXPECT_EQ(s.Paint[1][1], (BoxPaint{0, 0})); // an empty row is painted black
    SetGridText(*m, s, GridColumn::City, 1, "Beta");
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
    ClickDivision(*m, s, 2);
    EXPECT_EQ(LeagueRow(*m, 2, 3)->Color1, "15");
    // A box whose text does not change stores nothing: the empty field stays empty.
    EXPECT_EQ(LeagueRow(*m, 2, 3)->Color2, "");
}

TEST(LeagueScreen, TheOlderLayoutLeavesRowsBeyondItsCountAndLogoColourGamesBoxes) {
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
    ASSERT_TRUE(ClickLoadNew(*m, s, Fixture("league_2x4.vud"), &error)) << error;
    EXPECT_EQ(s.grid(GridColumn::City, 4), "City4");
    EXPECT_EQ(s.grid(GridColumn::Color1, 2), "2");
    const LeagueScreen before = s;
    ASSERT_TRUE(ClickLoadOld(*m, s, Fixture("old_1x3.lg"), &error)) << error;
    EXPECT_EQ(m->LeagueFormatInUse, LeagueFormat::Old);
    EXPECT_EQ(s.header(HeaderBox::LeagueName), "Old League");
    EXPECT_EQ(s.header(HeaderBox::TeamInDiv), "3");
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(s.grid(GridColumn::City, r), "Old" + std::to_string(r));
        EXPECT_EQ(s.grid(GridColumn::StatFilename, r), "old" + std::to_string(r) + ".sts");
    }
    for (int r = 1; r <= 8; ++r) {
        for (auto c :
             {GridColumn::LogoFilename, GridColumn::Color1, GridColumn::Color2, GridColumn::Games})
            EXPECT_EQ(s.grid(c, r), before.grid(c, r)) << r;
        EXPECT_EQ(s.Paint[1][r], before.Paint[1][r]);
        if (r > 3) {
            EXPECT_EQ(s.grid(GridColumn::City, r), before.grid(GridColumn::City, r));
        }
    }
    // The rows read keep the logo, colours and games of the league read before.
    EXPECT_EQ(LeagueRow(*m, 1, 1)->LogoFile, "logo1.jpg");
    EXPECT_EQ(LeagueRow(*m, 1, 2)->Games, "18");
    // Division buttons keep the older layout until a league file is read.
    ClickDivision(*m, s, 2);
    EXPECT_EQ(s.grid(GridColumn::City, 1), "City5");
    EXPECT_EQ(s.grid(GridColumn::LogoFilename, 1), "logo1.jpg"); // still division 1's box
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
    SetRow(*m, 1, 2, "Alpha", tmp.path("a.tm"), tmp.path("a.sts"), "12");
    SetRow(*m, 2, 2, "Gamma", tmp.path("old.tm"), tmp.path("old.sts"), "10");
    ClickDivision(*m, s, 1);
    // Division 1's Games box of row 2 shows 12; division 2 is chosen without being shown.
    m->CurrentDivision = 2;
    std::string error;
    ASSERT_TRUE(ClickEditTeam(*m, s, 2, &error)) << error;
    EXPECT_EQ(m->CurrentTeam.Games, 12); // from the box, which shows division 1's row
    EXPECT_EQ(m->CurrentTeamRow, 2);
    EXPECT_EQ(m->RosterMode, RosterMode::RosterShown);
    m->CurrentDivision = 1;
    LeagueRow(*m, 1, 2)->Games = "17"; // the field, apart from the box
    ASSERT_TRUE(ClickLoadNewTeam(*m, s, 2, &error)) << error;
    EXPECT_EQ(m->CurrentTeam.Games, 17);
    EXPECT_EQ(m->CurrentTeam.NumPlayers, 3);
}

TEST(LeagueScreen, CreateStartsFromACleanRecord) {
    auto m = NewManager();
    LeagueScreen s;
    std::string error;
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
    const std::string truncated = whole.substr(0, whole.size() - 100);
    SetRow(*m, 1, 3, "Broken", tmp.file("broken.tm", truncated), "b.sts");
    SetRow(*m, 1, 4, "Nothing", "", "n.sts");
    EXPECT_FALSE(ClickLoadNewTeam(*m, s, 3, &error));
    EXPECT_NE(error.find("broken.tm"), std::string::npos) << error;
    EXPECT_FALSE(ClickEditTeam(*m, s, 3, &error));
    EXPECT_NE(error.find("broken.tm"), std::string::npos) << error;
    EXPECT_FALSE(ClickLoadNewTeam(*m, s, 4, &error));
    EXPECT_NE(error.find("names no team file"), std::string::npos) << error;
    EXPECT_EQ(m->CurrentTeamRow, 1);
    EXPECT_EQ(m->CurrentTeam.NumPlayers, 2);
    EXPECT_EQ(m->CurrentTeam.Players[1].text(PT::LastName), "Brandt");
    EXPECT_FALSE(SaveTeamNewFormat(*m, &error));
    EXPECT_EQ(Slurp(tmp.path("broken.tm")), truncated);
}
