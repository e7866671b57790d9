/*
 * Tests the pre-game setup. LoadGameTables reads a Game.dat of 1967 numbers and labels into the
 * game's tables, and LoadHomeTeam and LoadVisitorTeam read a season team file into one side.
 * SaveTeamFile writes the lineup side back, ResetGameData clears a finished game, and Announce and
 * AnnounceNoBreak feed the display and the play-by-play log. Each load is expected to be all or
 * nothing: a failure reports the file and the reason and leaves the earlier content in place. A
 * side whose load failed, or that was reset, is marked not loaded and refused by SaveTeamFile.
 */
#include "common/lineup_places.h"
#include "common/team_file.h"
#include "game/engine/empty_places.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/setup.h"
#include "recording_window.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Path of a team file from the fixtures shared with the common tests.
std::string Fixture(const std::string& name) {
    return FixturePath("common", name);
}

// A Game.dat whose every value tells where it belongs: yards 100 x column + roll, defender
// percentages 1000 x formation + 10 x play + slot (pass plays 500 on), labels "U<unit>F<f>S<s>".
std::string GameData(int items = 1967, const char* separator = "\r\n") {
    // Items in file order: 840 yardage values (84 columns of 10 rolls), 384 run-defender
    // percentages (4 formations x 8 plays x 12 slots), 624 pass-defender percentages (4 x 13 x
    // 12), 23 reserved numbers and 96 labels (2 units x 4 formations x 12 slots).
    std::vector<std::string> all;
    for (int c = 1; c <= 84; ++c)
        for (int r = 1; r <= 10; ++r) all.push_back(std::to_string(100 * c + r));
    for (int f = 1; f <= 4; ++f)
        for (int p = 1; p <= 8; ++p)
            for (int s = 1; s <= 12; ++s) all.push_back(std::to_string(1000 * f + 10 * p + s));
    for (int f = 1; f <= 4; ++f)
        for (int p = 1; p <= 13; ++p)
            for (int s = 1; s <= 12; ++s)
                all.push_back(std::to_string(1000 * f + 500 + 10 * p + s));
    for (int i = 1; i <= 23; ++i) all.push_back(std::to_string(i));
    for (int u = 1; u <= 2; ++u)
        for (int f = 1; f <= 4; ++f)
            for (int s = 1; s <= 12; ++s)
                all.push_back("U" + std::to_string(u) + "F" + std::to_string(f) + "S" +
                              std::to_string(s));
    // 840 + 384 + 624 + 23 + 96 = 1967. This check keeps the builder itself honest before any load
    // test relies on it.
    EXPECT_EQ(all.size(), 1967u);
    // A smaller count cuts the file short, as in the 1966-item case. A larger count pads it with
    // "0" items.
    all.resize(static_cast<std::size_t>(items), "0");
    std::string text;
    // The separator follows every item, the last one included.
    for (const auto& item : all) text += item + separator;
    return text;
}

std::unique_ptr<Game> NewGame() {
    auto g = std::make_unique<Game>();
    InitGame(*g);
    return g;
}

// A season of two teams whose team files are the given paths.
void SetSeason(Game& g, const std::string& visitorsFile, const std::string& homeFile) {
    // League rows are 1-based: row 1 is the visitors' team and row 2 the home team. The colour
    // texts "2.5", "14 yellow" and "x" exercise the load's number parsing.
    g.league.NumTeams = 2;
    g.league.Teams[1] = {"Ridgeport", "Rams", visitorsFile, "s1.txt",
                         "ridge.jpg", "4",    "2.5",        "18"};
    g.league.Teams[2] = {"Lakeview", "Loons", homeFile, "s2.txt", "", "14 yellow", "x", "18"};
    g.team[TeamSide::Visitors].TeamIndex = 1;
    g.team[TeamSide::Home].TeamIndex = 2;
}

} // namespace

TEST(LoadGameTables, FillsEveryTableInFileOrderAndBuildsPenalties) {
    TempDir tmp("vud_setup_tables");
    auto g = NewGame();
    std::string error;
    ASSERT_TRUE(LoadGameTables(*g, &error, tmp.file("Game.dat", GameData()))) << error;
    const GameTables& t = g->tables;
    EXPECT_TRUE(t.Loaded);
    // Yards(column, roll) is 100 x column + roll, so 101 and 8410 pin the first and the last
    // entries.
    EXPECT_EQ(t.Yards(1, 1), 101);
    EXPECT_EQ(t.Yards(84, 10), 8410);
    // The defender charts are indexed [play][slot][formation]. 4092 is formation 4, play 8, slot
    // 12, and 4642 is the pass value 4000 + 500 + 130 + 12 for play 13, slot 12.
    EXPECT_EQ(t.RunDefenderChart[8][12][4], 4092.0f);
    EXPECT_EQ(t.RunDefenderChart[1][1][1], 1011.0f);
    EXPECT_EQ(t.PassDefenderChart[13][12][4], 4642.0f);
    EXPECT_EQ(t.GameDataReserved[23], 23.0f);
    // Label takes (slot, formation, unit), the reverse of the unit, formation, slot order in the
    // file.
    EXPECT_EQ(t.Label(1, 1, 1), "U1F1S1");
    EXPECT_EQ(t.Label(12, 4, 2), "U2F4S12");
    EXPECT_EQ(t.Label(7, 3, 2), "U2F3S7");
    // The file holds no penalty names, so the load itself fills the penalty table with these names
    // and yards.
    const struct {
        int kind;
        const char* name;
        int yards;
    } penalties[] = {{PenaltyKind::IllegalProcedure, "Illegal Procedure", 5},
                     {PenaltyKind::Holding, "Holding", 10},
                     {PenaltyKind::Offside, "Offside", 5},
                     {PenaltyKind::PassInterference, "Pass Interference", 10},
                     {PenaltyKind::RoughingTheQB, "Roughng the QB", 15},
                     {PenaltyKind::RoughingTheKicker, "Roughing the kicker", 15},
                     {PenaltyKind::NoYards, "No Yards", 15},
                     {PenaltyKind::IllegalBlock, "Illegal Block", 15}};
    for (const auto& p : penalties) {
        EXPECT_EQ(t.PenaltyTable[p.kind].Name, p.name);
        EXPECT_EQ(t.PenaltyTable[p.kind].Yards, p.yards);
    }
}

TEST(LoadGameTables, ReadingTwiceOrCommaPackedGivesTheSameTables) {
    TempDir tmp("vud_setup_tables_twice");
    auto a = NewGame();
    auto b = NewGame();
    ASSERT_TRUE(LoadGameTables(*a, nullptr, tmp.file("a.dat", GameData())));
    // Loading the same file again into loaded tables must give the same values, so a load replaces
    // them rather than adding to them.
    ASSERT_TRUE(LoadGameTables(*a, nullptr, tmp.path("a.dat")));
    // The comma-separated file must parse the same as the CRLF one.
    ASSERT_TRUE(LoadGameTables(*b, nullptr, tmp.file("b.dat", GameData(1967, ","))));
    EXPECT_EQ(a->tables.YardageChart, b->tables.YardageChart);
    EXPECT_EQ(a->tables.PassDefenderChart, b->tables.PassDefenderChart);
    EXPECT_EQ(a->tables.PositionLabel, b->tables.PositionLabel);
}

TEST(LoadGameTables, MissingShortOrMalformedLeavesTheTablesAsTheyWere) {
    TempDir tmp("vud_setup_tables_bad");
    auto g = NewGame();
    ASSERT_TRUE(LoadGameTables(*g, nullptr, tmp.file("good.dat", GameData())));
    std::string malformed = GameData();
    malformed.replace(0, 3, "abc");
    const struct {
        const char* name;
        std::string content;
        const char* words;
    } cases[] = {
        {"short.dat", GameData(1966),
         "ends at line 1966, before its last item. It must hold 1967 items."},
        {"empty.dat", "", "is empty. It must hold 1967 items."},
        {"malformed.dat", malformed, "holds \"abc\" where a number is expected (line 1)"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LoadGameTables(*g, &error, tmp.file(c.name, c.content))) << c.name;
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
        EXPECT_NE(error.find(c.words), std::string::npos) << error;
        // Each failure must keep the good tables, their Loaded flag included.
        EXPECT_EQ(g->tables.Yards(1, 1), 101);
        EXPECT_EQ(g->tables.Label(12, 4, 2), "U2F4S12");
        EXPECT_TRUE(g->tables.Loaded);
    }
    auto fresh = NewGame();
    std::string error;
    // On a game that never loaded, the failure must leave Loaded false and the penalty table at
    // zero, so the penalties are built only by a successful load.
    EXPECT_FALSE(LoadGameTables(*fresh, &error, tmp.path("missing.dat")));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
    EXPECT_FALSE(fresh->tables.Loaded); // a game must not start without the tables
    EXPECT_EQ(fresh->tables.PenaltyTable[1].Yards, 0);
}

TEST(LoadTeam, LoadsTheFileAndTheLeagueRowIntoTheSide) {
    auto g = NewGame();
    RecordingWindow window;
    g->window = &window;
    SetSeason(*g, Fixture("team_no_players.txt"), Fixture("team_two_players.txt"));
    auto& home = g->team[TeamSide::Home];
    auto& homeInGame = g->side[TeamSide::Home];
    // These values, set before the load, show what the load replaces. The game's injuries and
    // statistics for row 1 must survive, while the name in row 3, beyond the new team's two
    // players, must be cleared.
    homeInGame.GamesInjured[1] = 2;
    home.Players[3].text(PT::LastName) = "Earlier";
    homeInGame.GameStats[1][SC::Tackles] = 4;
    std::string error;
    ASSERT_TRUE(LoadHomeTeam(*g, &error)) << error;
    EXPECT_TRUE(home.Loaded);
    EXPECT_EQ(home.NumPlayers, 2);
    EXPECT_EQ(home.Players[2].text(PT::LastName), "Okafor");
    EXPECT_EQ(home.Lineup.at(8, 1, 3), 102);
    EXPECT_EQ(home.OffFormation, 2);
    EXPECT_EQ(home.DefaultOffFormation, 2);
    EXPECT_EQ(home.DefaultDefFormation, 3);
    EXPECT_FLOAT_EQ(home.PenaltyAverage, 6.5f);
    EXPECT_FLOAT_EQ(home.RunFreq, 0.35f);
    EXPECT_EQ(home.Name, "Lakeview");
    EXPECT_EQ(home.Color1, 14); // the leading number of "14 yellow"
    EXPECT_EQ(home.Color2, 0);
    EXPECT_EQ(home.LogoFile, "");
    // The load leaves the game's injuries and statistics; the rows above the roster hold
    // nothing of the team loaded before.
    EXPECT_EQ(homeInGame.GamesInjured[1], 2);
    EXPECT_EQ(homeInGame.GameStats[1][SC::Tackles], 4);
    EXPECT_EQ(home.Players[3].text(PT::LastName), "");
    // An empty logo file is still passed to ShowTeamLogo together with the side number, 2 for
    // home.
    EXPECT_TRUE(window.Called("ShowTeamLogo(2,)"));

    ASSERT_TRUE(LoadVisitorTeam(*g, &error)) << error;
    const auto& visitors = g->team[TeamSide::Visitors];
    EXPECT_EQ(visitors.NumPlayers, 0);
    EXPECT_EQ(visitors.Color1, 4);
    EXPECT_EQ(visitors.Color2, 2); // 2.5 to the nearest, ties to even
    EXPECT_TRUE(window.Called("ShowTeamLogo(1,ridge.jpg)"));
}

TEST(LoadTeam, AFailedLoadChangesNothingAndMarksTheSideNotLoaded) {
    TempDir tmp("vud_setup_team_bad");
    const std::string good = Slurp(Fixture("team_two_players.txt"));
    const struct {
        const char* name;
        std::string content; // empty: no file at all
        int teamIndex;
        const char* words;
    } cases[] = {
        {"missing.txt", "", 2, "missing.txt\" cannot be opened"},
        {"short.txt", good.substr(0, good.size() / 2), 2, "short.txt\" ends at line "},
        {"many.txt", " 80\r\n", 2, "holds 80 players"},
        {"bad.txt", good.substr(0, good.find("Ada")) + "Ada\r\n" + "x\r\n", 2,
         ", before its last item"},
        {"none.txt", "", 0, "No team of the season is chosen for the home team"},
        {"beyond.txt", "", 3, "(team number 3)"},
    };
    for (const auto& c : cases) {
        auto g = NewGame();
        RecordingWindow window;
        g->window = &window;
        // An empty content means the file is never created, so the load meets a missing file.
        const std::string path = c.content.empty() ? tmp.path(c.name) : tmp.file(c.name, c.content);
        SetSeason(*g, Fixture("team_no_players.txt"), Fixture("team_two_players.txt"));
        // Each case first loads the good home team, so the failing load has earlier content to
        // keep.
        ASSERT_TRUE(LoadHomeTeam(*g, nullptr));
        window.Clear();
        g->league.Teams[2].TeamFile = path;
        // The changed city must not reach the side either: a failed load takes nothing from the
        // league row, and Name stays "Lakeview".
        g->league.Teams[2].City = "Changed";
        // Index 0 names no team, and 3 is beyond the season's two teams. The other cases keep
        // index 2 and differ only in the file.
        g->team[TeamSide::Home].TeamIndex = c.teamIndex;
        std::string error;
        EXPECT_FALSE(LoadHomeTeam(*g, &error)) << c.name;
        EXPECT_NE(error.find(c.words), std::string::npos) << c.name << ": " << error;
        const auto& home = g->team[TeamSide::Home];
        EXPECT_FALSE(home.Loaded);
        EXPECT_EQ(home.NumPlayers, 2);
        EXPECT_EQ(home.Name, "Lakeview");
        EXPECT_EQ(home.Players[1].text(PT::FirstName), "Ada");
        EXPECT_EQ(home.Lineup.at(8, 1, 3), 102);
        EXPECT_FALSE(window.Called("ShowTeamLogo(2,)"));
        // A side that did not load is never written back over a team file.
        g->screen.LineupTeam = TeamSide::Home;
        EXPECT_FALSE(SaveTeamFile(*g, &error));
    }
}

namespace {

// A team file of n players named <prefix>1..n whose places the game needs all hold row 1.
std::string TeamText(int n, const std::string& prefix) {
    auto t = std::make_unique<Team>();
    t->NumPlayers = n;
    for (int r = 1; r <= n; ++r) t->Players[r].text(PT::LastName) = prefix + std::to_string(r);
    t->OffFormation = 1;
    t->DefFormation = 1;
    ForEachPlayerPlace(
        [&](const LineupPlace& p) { t->Lineup.at(p.slot, p.formation, p.unit) = n > 0 ? 1 : 0; });
    return FormatTeamFile(*t);
}

// The text with lineup entry (slot, formation, unit) of an n-player team file set to value.
std::string WithEntry(std::string text, int n, int slot, int formation, int unit, int value) {
    const int line = 1 + 122 * n + ((slot - 1) * 4 + (formation - 1)) * 3 + unit;
    std::size_t at = 0;
    // Each pass skips one CRLF, so at ends on the first character of the wanted line.
    for (int l = 1; l < line; ++l) at = text.find("\r\n", at) + 2;
    // Only the entry's text is replaced and its CRLF is kept. The leading space matches the " 80"
    // count form used in the failure cases.
    text.replace(at, text.find("\r\n", at) - at, " " + std::to_string(value));
    return text;
}

} // namespace

TEST(LoadTeam, APlaceBeyondTheRosterIsEmptyAndNoRowOfAnEarlierTeamRemains) {
    TempDir tmp("vud_setup_beyond_roster");
    auto g = NewGame();
    RecordingWindow window;
    g->window = &window;
    std::string shortTeam = TeamText(3, "New");
    // Rows 5 and 106 lie beyond the 3 players and must be emptied. Row 3 is on the roster and
    // stays. The 40 in slot 10 of the specialists is kept as written.
    shortTeam = WithEntry(shortTeam, 3, 1, 1, Unit::Offense, 5);
    shortTeam = WithEntry(shortTeam, 3, 2, 3, Unit::Defense, 3);
    shortTeam = WithEntry(shortTeam, 3, Specialist::ConvertKicker, 1, Unit::SpecialTeams, 106);
    shortTeam = WithEntry(shortTeam, 3, 10, SpecialFormation::Specialists, Unit::SpecialTeams, 40);
    // The six-player team is loaded first, so its rows 4 to 6 must be cleared when the
    // three-player team replaces it.
    SetSeason(*g, tmp.file("v.tm", TeamText(3, "Vis")), tmp.file("old.tm", TeamText(6, "Old")));
    std::string error;
    ASSERT_TRUE(LoadHomeTeam(*g, &error)) << error;
    g->league.Teams[2].TeamFile = tmp.file("short.tm", shortTeam);
    ASSERT_TRUE(LoadHomeTeam(*g, &error)) << error;
    const GameTeam& home = g->team[TeamSide::Home];
    EXPECT_EQ(home.NumPlayers, 3);
    EXPECT_EQ(home.Lineup.at(1, 1, Unit::Offense), 0); // row 5: an empty place
    EXPECT_EQ(home.Lineup.at(2, 3, Unit::Defense), 3);
    EXPECT_EQ(home.Lineup.at(Specialist::ConvertKicker, 1, Unit::SpecialTeams), 0);
    EXPECT_EQ(home.Lineup.at(10, 1, Unit::SpecialTeams), 40); // read by nobody, kept
    // Every row above the new roster, up to MaxPlayers, must be blank in both text and numbers.
    for (int r = 4; r <= MaxPlayers; ++r) {
        EXPECT_EQ(home.Players[r].text(PT::LastName), "") << r;
        EXPECT_EQ(home.Players[r].num(PF::Rating1), 0) << r;
    }
    EXPECT_EQ(home.Players[3].text(PT::LastName), "New3");
    // The emptied place stops the game from starting, and says where.
    ASSERT_TRUE(LoadVisitorTeam(*g, &error)) << error;
    EXPECT_EQ(EmptyPlaceProblem(*g), "Lakeview cannot play: 1 place the game needs holds no "
                                     "player of the team:\n  Offence with 3 receivers: place 1\n"
                                     "Fill it in the league manager.");
}

TEST(SaveTeamFile, WritesTheLineupSidesCurrentTeam) {
    TempDir tmp("vud_setup_save");
    auto g = NewGame();
    // The team files are copied into the TempDir so that the saves leave the fixtures unchanged.
    const std::string visitorsFile = tmp.file("v.txt", Slurp(Fixture("team_two_players.txt")));
    const std::string homeFile = tmp.file("h.txt", Slurp(Fixture("team_no_players.txt")));
    SetSeason(*g, visitorsFile, homeFile);
    ASSERT_TRUE(LoadVisitorTeam(*g, nullptr));
    ASSERT_TRUE(LoadHomeTeam(*g, nullptr));
    // Saving unchanged gives the same file back.
    g->screen.LineupTeam = TeamSide::Visitors;
    std::string error;
    ASSERT_TRUE(SaveTeamFile(*g, &error)) << error;
    // An unchanged save must reproduce the fixture byte for byte.
    EXPECT_EQ(Slurp(visitorsFile), Slurp(Fixture("team_two_players.txt")));
    // The current formations and edited numbers are written; an injury of the game never is.
    auto& visitors = g->team[TeamSide::Visitors];
    visitors.OffFormation = 4;
    visitors.Players[1].num(PF::Rating1) = 81;
    g->side[TeamSide::Visitors].GamesInjured[1] = 3;
    ASSERT_TRUE(SaveTeamFile(*g, &error)) << error;
    ASSERT_TRUE(LoadVisitorTeam(*g, &error)) << error;
    // The side's current offensive formation is saved as the file's default, so the reload reads 4
    // as DefaultOffFormation.
    EXPECT_EQ(visitors.DefaultOffFormation, 4);
    EXPECT_EQ(visitors.Players[1].num(PF::Rating1), 81);
    auto reread = std::make_unique<Team>();
    ASSERT_TRUE(ReadTeamFile(visitorsFile, *reread, nullptr));
    EXPECT_EQ(reread->Players[1].Num[0], 0);
    // Any LineupTeam other than 1 is the home team.
    g->screen.LineupTeam = 0;
    g->team[TeamSide::Home].DefFormation = 1;
    ASSERT_TRUE(SaveTeamFile(*g, &error)) << error;
    ASSERT_TRUE(ReadTeamFile(homeFile, *reread, nullptr));
    // The home file gets the edited defensive formation and keeps its zero players.
    EXPECT_EQ(reread->DefFormation, 1);
    EXPECT_EQ(reread->NumPlayers, 0);
}

// The finished game is replaced whole by a game not begun; the options and the rosters' texts
// and lineups stay, the players' numbers are zeroed.
TEST(ResetGameData, ClearsTheWholeGameAndUnloadsTheTeams) {
    auto g = NewGame();
    SetSeason(*g, Fixture("team_no_players.txt"), Fixture("team_two_players.txt"));
    ASSERT_TRUE(LoadHomeTeam(*g, nullptr));
    ASSERT_TRUE(LoadVisitorTeam(*g, nullptr));
    auto& home = g->team[TeamSide::Home];
    auto& visitors = g->team[TeamSide::Visitors];
    // A mid-game state is built so that each field the reset must clear starts non-zero.
    g->state.Quarter = 4;
    g->state.QuarterSeconds = 899;
    g->state.Score[TeamSide::Home] = 27;
    g->state.Score[TeamSide::Visitors] = 3;
    g->state.ScoringPlays = 33;
    g->state.Possession = TeamSide::Home;
    g->state.BallPosition = 40;
    for (int r = 1; r <= 35; ++r) g->state.ScoringLog[r][1] = "4";
    auto& homeInGame = g->side[TeamSide::Home];
    auto& visitorsInGame = g->side[TeamSide::Visitors];
    // A far row and column are set, to show that the reset clears the whole statistics table and
    // not just the roster rows.
    homeInGame.GameStats[72][70] = 5;
    homeInGame.GameStats[1][SC::Tackles] = 3;
    visitorsInGame.GameStats[72][SC::Carries] = 9; // a side of 0 players still has its rows cleared
    visitors.Players[1].num(PF::Rating1) = 50;     // above its 0 players: kept
    homeInGame.GamesInjured[2] = 2;
    home.Players[3].num(PF::Rating1) = 60; // above NumPlayers 2: kept
    g->tally[TeamSide::Home].Penalties = 6;
    // MaxFG is an option and must still be 45 after the reset.
    g->options.MaxFG = 45;
    g->injury.InjuryWaiting = 1; // an offer the finished game never made

    ResetGameData(*g);

    EXPECT_EQ(g->state.Quarter, 0);
    EXPECT_EQ(g->state.QuarterSeconds, 0);
    EXPECT_EQ(g->state.Score[TeamSide::Home], 0);
    EXPECT_EQ(g->state.Score[TeamSide::Visitors], 0);
    EXPECT_EQ(homeInGame.GameStats[72][70], 0);
    EXPECT_EQ(homeInGame.GameStats[1][SC::Tackles], 0);
    EXPECT_EQ(visitorsInGame.GameStats[72][SC::Carries], 0);
    EXPECT_EQ(homeInGame.GamesInjured[2], 0);
    // Players within NumPlayers have every number zeroed, from index 0 through PF::Count.
    for (int f = 0; f <= PF::Count; ++f) {
        ASSERT_EQ(home.Players[1].num(f), 0.0f) << f;
        ASSERT_EQ(home.Players[2].num(f), 0.0f) << f;
    }
    EXPECT_EQ(home.Players[3].num(PF::Rating1), 60.0f);
    EXPECT_EQ(visitors.Players[1].num(PF::Rating1), 50.0f);
    EXPECT_EQ(home.Players[2].text(PT::LastName), "Okafor");
    EXPECT_EQ(home.Lineup.at(8, 1, 3), 102);
    for (int r = 1; r <= 35; ++r) ASSERT_EQ(g->state.ScoringLog[r][1], "") << r;
    EXPECT_EQ(g->state.ScoringPlays, 0);
    EXPECT_EQ(g->state.Possession, 0);
    // The reset game starts at midfield on first down with no side in possession.
    EXPECT_EQ(g->state.BallPosition, Field::Midfield);
    EXPECT_EQ(g->state.Down, 1);
    EXPECT_EQ(g->tally[TeamSide::Home].Penalties, 0);
    EXPECT_EQ(g->options.MaxFG, 45);
    EXPECT_EQ(g->injury.InjuryWaiting, 0);
    EXPECT_EQ(home.Name, "Lakeview");
    // The zeroed rosters are no team file's content any more: not played, never saved.
    EXPECT_FALSE(home.Loaded);
    EXPECT_FALSE(visitors.Loaded);
    TempDir tmp("vud_setup_reset");
    // A file with known content shows that the refused save writes nothing.
    g->league.Teams[2].TeamFile = tmp.file("home.txt", "kept\r\n");
    g->screen.LineupTeam = TeamSide::Home;
    EXPECT_FALSE(SaveTeamFile(*g, nullptr));
    EXPECT_EQ(Slurp(g->league.Teams[2].TeamFile), "kept\r\n");
}

TEST(PlayByPlayLog, WrittenOnlyWithSavingOnAndNeverTruncated) {
    TempDir tmp("vud_setup_log");
    auto g = NewGame();
    // The log path is set, but SavePlayByPlay is left as InitGame has it.
    g->options.PlayByPlayFile = tmp.path("play.sav");
    Announce(*g, "Kickoff");
    EXPECT_FALSE(fs::exists(g->options.PlayByPlayFile)); // saving is off at start-up
    EXPECT_EQ(g->screen.DisplayText, "\r\nKickoff");

    // The earlier game's text must stay at the start of the file, since the log is appended to and
    // never truncated.
    std::ofstream(g->options.PlayByPlayFile, std::ios::binary) << "earlier game\r\n";
    g->options.SavePlayByPlay = 1;
    AnnounceNoBreak(*g, "Run for 4");
    Announce(*g, "End of the half");
    // AnnounceNoBreak writes its message with no leading break, while Announce adds a leading
    // "\r\n". Each written message is followed by "\r\n", which gives the blank line between them.
    EXPECT_EQ(Slurp(g->options.PlayByPlayFile),
              "earlier game\r\nRun for 4\r\n\r\nEnd of the half\r\n");
    // The display text grows by the same messages but without the trailing break.
    EXPECT_EQ(g->screen.DisplayText, "\r\nKickoffRun for 4\r\nEnd of the half");
    EXPECT_TRUE(g->logFailure.empty());
}

// The four steps in their order: the message, the log, the display text, the label.
TEST(PlayByPlayLog, TheLogHoldsTheMessageBeforeTheLabelShowsIt) {
    struct LogReadingWindow : RecordingWindow {
        std::string logPath, logAtShow, shown;
        // Reading the log at the moment the label is shown proves the log was written first.
        void ShowPlayResult(const std::string& text) override {
            logAtShow = Slurp(logPath);
            shown = text;
        }
    };
    TempDir tmp("vud_setup_log_order");
    auto g = NewGame();
    LogReadingWindow window;
    window.logPath = tmp.path("play.sav");
    g->window = &window;
    g->options.SavePlayByPlay = 1;
    g->options.PlayByPlayFile = window.logPath;
    // The display text already holds a line, so the label shows the new message appended to it,
    // while Message holds only the new one.
    g->screen.DisplayText = "First down";
    Announce(*g, "Sack");
    EXPECT_EQ(g->screen.Message, "\r\nSack");
    EXPECT_EQ(window.logAtShow, "\r\nSack\r\n");
    EXPECT_EQ(window.shown, "First down\r\nSack");
}

TEST(PlayByPlayLog, AFullDiskIsToldAsSuch) {
    auto g = NewGame();
    RecordingWindow window;
    g->window = &window;
    g->options.SavePlayByPlay = 1;
    // On Linux every write to /dev/full fails for lack of space, so the error text comes from the
    // system.
    g->options.PlayByPlayFile = "/dev/full";
    Announce(*g, "Touchdown");
    // The write failure turns saving off and keeps the reason in logFailure.
    EXPECT_EQ(g->options.SavePlayByPlay, 0);
    EXPECT_NE(g->logFailure.find("No space left on device"), std::string::npos) << g->logFailure;
}

TEST(PlayByPlayLog, AFileThatCannotBeWrittenTurnsSavingOff) {
    TempDir tmp("vud_setup_log_bad");
    auto g = NewGame();
    RecordingWindow window;
    g->window = &window;
    g->options.SavePlayByPlay = 1;
    // A path inside folders that do not exist cannot be opened for writing.
    g->options.PlayByPlayFile = tmp.path("no/such/folder/play.sav");
    Announce(*g, "Touchdown");
    EXPECT_EQ(g->options.SavePlayByPlay, 0);
    EXPECT_EQ(g->logFailure, "The file \"" + g->options.PlayByPlayFile +
                                 "\" cannot be written: No such file or directory. Saving the "
                                 "play-by-play is turned off.");
    // The game goes on: the message is still shown.
    EXPECT_EQ(window.lastDisplay, "\r\nTouchdown");
}
