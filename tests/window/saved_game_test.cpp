#include "game/window/core/saved_game.h"

#include "common/file_as_read.h"

#include "engine/recording_window.h"
#include "game/engine/ball.h"
#include "game/engine/game.h"
#include "game/window/core/start_up.h"
#include "window_game_fixture.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

const std::string GameDat = std::string(VUD_DATA) + "/Game.dat";

// A season of three teams; the game is between teams 3 (visitors) and 2 (home).
void OpenSeason(Game& g) {
    g.league.LeagueName = "Test League";
    g.league.NumTeams = 3;
    g.league.NumDivisions = 1;
    g.league.MaxDressed = 41;
    g.league.MaxImports = 3;
    const char* cities[] = {"", "Ashford", "Brindle", "Corvay"};
    for (int row = 1; row <= 3; ++row) {
        g.league.Teams[row].City = cities[row];
        g.league.Teams[row].LogoFile = std::string(cities[row]) + ".gif";
    }
}

// Every saved field holds a value of its own, so that a value read into the wrong field shows.
void FillDistinct(Game& g) {
    OpenSeason(g);
    g.screen.SaveReserved = 7;
    g.league.MaxImports = 4;
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        GameTeam& t = g.team[side];
        const int k = side * 1000;
        t.TeamIndex = side == TeamSide::Visitors ? 3 : 2;
        t.Name = g.league.Teams[t.TeamIndex].City;
        t.NumPlayers = 60 + side;
        t.OffenseTotal = k + 11;
        t.DefenseTotal = k + 12;
        t.OffFormation = side;
        t.DefFormation = side + 2;
        t.DefaultOffFormation = side + 1;
        t.DefaultDefFormation = 5 - side;
        t.PenaltyAverage = 6.25f + side;
        t.RunFreq = 0.375f + side;
        t.Color1 = k + 13;
        t.Color2 = k + 14;
        g.side[side].Coverage = side;
        t.Loaded = true;
        int entry = side * 7;
        for (int slot = 1; slot <= 12; ++slot)
            for (int f = 1; f <= 4; ++f)
                for (int unit = 1; unit <= 3; ++unit) t.Lineup.at(slot, f, unit) = entry++ % 73;
        t.Lineup.at(Specialist::ConvertKicker, SpecialFormation::Specialists, Unit::SpecialTeams) =
            160 + side;
        for (int p = 1; p <= MaxPlayers; ++p) {
            for (int f = 1; f <= 10; ++f)
                t.Players[p].text(f) =
                    std::to_string(side) + "T" + std::to_string(p) + "." + std::to_string(f);
            for (int f = 1; f <= PF::Count; ++f)
                t.Players[p].num(f) = static_cast<float>(p * 1000 + f) + 0.5f * side;
            for (int c = 1; c <= SC::Count; ++c)
                g.side[side].GameStats[p][c] = k * 10 + p * 100 + c;
        }
    }
    GameState& s = g.state;
    s.Score[TeamSide::Visitors] = 24;
    s.Score[TeamSide::Home] = 17;
    s.Possession = TeamSide::Home;
    s.Quarter = 3;
    s.QuarterSeconds = 421;
    s.ClockSeconds = 41;
    s.ClockMinutes = 8;
    s.GameOverState = 0;
    s.Down = 2;
    s.BallPosition = 67;
    s.YardsToGoal = 66;
    s.YardsToGo = 9;
    s.KickoffPending = 1;
    s.SecondHalfKicker = 1;
    s.ScoringPlays = 33;
    for (int row = 1; row <= 30; ++row)
        for (int c = 1; c <= 7; ++c) s.ScoringLog[row][c] = "L" + std::to_string(row * 10 + c);
    GameOptions& o = g.options;
    o.InjuryMode = 2;
    o.ComputerRole = 1;
    o.SteppedMode = 1;
    o.QuotaEnforced[TeamSide::Visitors] = 0;
    o.QuotaEnforced[TeamSide::Home] = 1;
    o.KickoffYardLine = 45;
    o.SoundOn = 1;
    o.OvertimeRule = 2;
    // The computer's kickoff after its convert, the one decision of a scrimmage side's game that
    // waits with a kickoff pending.
    g.state.PendingChoice = PendingChoice::ComputerKickoffAfterConvert;
    // The working values a decision's answer reads, after the game's lines.
    g.call.PlayCode = PlayCode::Out2;
    g.call.PlayType = PlayType::Pass;
    g.call.KickType = KickType::Punt;
    g.call.SelectedPlayer = 14;
    g.call.QBSneak = 1;
    g.call.AngledPunt = 1;
    g.result.Gain = -7;
    g.result.TouchdownFlag = 1;
    g.result.FumbleFlag = 1;
    g.result.PassOutcome = PassOutcome::Intercepted;
    g.result.Tackler = 21;
    g.result.CoveringDefender = 22;
    g.result.ReturnYards = 31;
    g.snap = {TeamSide::Visitors, 3, 44, 6, 66};
    g.penalty = {1, PenaltyKind::Facemasking, 15, TeamSide::Home, PenaltyDecider::User, 0, 1};
    g.kick.Kicker = 9;
    g.kick.ReceivingTeam = TeamSide::Home;
    g.kick.PuntLanding = 125;
    g.kick.SingleSource = SingleSource::MissedFieldGoal;
    g.kick.MissedFieldGoalFlight = MissedFieldGoalFlight::InEndZone;
    g.kick.MissedFieldGoalLength = 52;
    g.kick.MissedFieldGoalLanding = 118;
    g.injury.InjuryOccurred = 1;
    g.injury.InjuredTeam = TeamSide::Home;
    g.injury.InjuredPlayer = 33;
    g.injury.InjuredUnit = Unit::Defense;
    g.injury.InjuredSlot = 11;
    g.injury.InjuredPosition = "LB";
    g.injury.InjuryLevel = 4;
    g.injury.InjuryGames = 5;
    g.injury.InjuryWaiting = 1;
    g.side[TeamSide::Visitors].GamesInjured[72] = 6;
    g.side[TeamSide::Home].GamesInjured[5] = 3;
    int n = 1;
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        TeamTally& t = g.tally[side];
        for (int* v : {&t.FirstDownsRushing, &t.FirstDownsPassing, &t.FirstDownsPenalty,
                       &t.Penalties, &t.PenaltyYards, &t.PossessionSeconds})
            *v = 300 + n++;
    }
}

// The text of a file of these lines.
std::string TextOfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

class SavedGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitGame(saved);
        FillDistinct(saved);
        InitGame(fresh);
        OpenSeason(fresh);
        fresh.window = &window;
    }
    std::string Save(const std::string& name = "VUDSave.dat") {
        std::string error;
        EXPECT_TRUE(SaveGame(saved, &error, dir.path(name))) << error;
        return dir.path(name);
    }

    // One folder per test: ctest runs the tests of the suite side by side.
    TempDir dir{std::string("vud_saved_game_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    Game saved, fresh;
    RecordingWindow window;
};

TEST_F(SavedGameTest, EveryFieldComesBackAndTheFileHasItsLines) {
    // What the file does not hold keeps its value in memory, but for the logos: the season's
    // rows of the saved teams name them, not the teams last shown. The injuries and the working
    // values of the game in memory are not the saved game's: the file's come back.
    fresh.team[TeamSide::Home].LogoFile = "home.bmp";
    fresh.side[TeamSide::Home].GamesInjured[5] = 2;
    fresh.side[TeamSide::Home].GamesInjured[6] = 2;
    fresh.result.Matchup = 9;
    fresh.team[TeamSide::Visitors].Players[5].text(PT::Reserved11) = "kept";
    fresh.state.HalfOver = 1;
    fresh.state.ScoringLog[31][2] = "row 31";
    fresh.options.InjuryChance = 0.05f;
    fresh.options.MaxFG = 44;

    const std::string path = Save();
    const std::string text = Slurp(path);
    EXPECT_EQ(CountLines(text), SaveGameLines + SavedDecisionLines + SavedShownLines);

    const OpenGameResult result = OpenGame(fresh, path, GameDat);
    ASSERT_TRUE(result.ok) << result.error;
    // Every value distinct: the same text back means every field went to its own place.
    EXPECT_EQ(SaveGameText(fresh), text);
    EXPECT_EQ(fresh.screen.SaveReserved, 7);
    EXPECT_EQ(fresh.league.MaxDressed, 41);
    EXPECT_EQ(fresh.side[TeamSide::Home].GameStats[72][70], 20000 + 7200 + 70);
    EXPECT_EQ(fresh.state.ScoringPlays, 33);
    EXPECT_TRUE(fresh.tables.Loaded);

    EXPECT_EQ(fresh.team[TeamSide::Visitors].LogoFile, "Corvay.gif");
    EXPECT_EQ(fresh.team[TeamSide::Home].LogoFile, "Brindle.gif");
    EXPECT_TRUE(window.Called("ShowTeamLogo(1,Corvay.gif)"));
    EXPECT_TRUE(window.Called("ShowTeamLogo(2,Brindle.gif)"));
    EXPECT_EQ(fresh.side[TeamSide::Home].GamesInjured[5], 3);
    EXPECT_EQ(fresh.side[TeamSide::Home].GamesInjured[6], 0);
    EXPECT_EQ(fresh.side[TeamSide::Visitors].GamesInjured[72], 6);
    EXPECT_EQ(fresh.result.Matchup, 0);
    EXPECT_EQ(fresh.injury.InjuredPosition, "LB");
    EXPECT_EQ(fresh.kick.MissedFieldGoalLanding, 118);
    EXPECT_EQ(fresh.team[TeamSide::Visitors].Players[5].text(PT::Reserved11), "kept");
    EXPECT_EQ(fresh.state.HalfOver, 1);
    EXPECT_EQ(fresh.state.ScoringLog[31][2], "row 31");
    EXPECT_EQ(fresh.options.InjuryChance, 0.05f);
    EXPECT_EQ(fresh.options.MaxFG, 44);
}

TEST_F(SavedGameTest, ASideRestoredWasNotReadFromItsTeamFile) {
    // The game in memory had read (or saved) its team files; the sides the file brings back were
    // never read from theirs, so Save Team must not take the file for the version it knew.
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        fresh.team[side].Read = WrittenAs(dir.path("team.tm"), "held before");
        fresh.team[side].Held = HeldVersion::AsSaved;
    }
    const OpenGameResult result = OpenGame(fresh, Save(), GameDat);
    ASSERT_TRUE(result.ok) << result.error;
    for (int side : {TeamSide::Visitors, TeamSide::Home}) {
        EXPECT_FALSE(fresh.team[side].Read.has_value()) << side;
        EXPECT_EQ(fresh.team[side].Held, HeldVersion::AsRead) << side;
    }
}

TEST_F(SavedGameTest, SingledOutValuesStandOnTheirLines) {
    saved.screen.DisplayText = "Penalty, then\r\na% OK";
    const std::vector<std::string> line = Lines(SaveGameText(saved));
    ASSERT_EQ(line.size(), 28190u);
    struct Golden {
        int number;
        std::string text;
    };
    const Golden golden[] = {
        {1, " 7"},          // the reserved value
        {2, "Test League"}, //
        {5, "Corvay"},      // the visitors' name
        {21, " 7.25"},      // the visitors' penalty average, a single
        {23, " 2"},         // possession
        {26, " 41"},        // seconds before minutes
        {27, " 8"},
        {35, " 4"}, // imports before dressed
        {36, " 41"},
        {47, " 1.375"}, // run frequency
        {52, " 2"},     // the home team's coverage before the visitors'
        {53, " 1"},
        {58, " 7"},                                  // visitors' lineup (1, 1, 1)
        {202, " 14"},                                // home lineup (1, 1, 1)
        {346, "1T1.1"},                              // visitors' texts from field 1
        {1065, "1T72.10"},                           //
        {1066, ""},                                  // home texts from the unused field 0
        {1067, "2T1.1"},                             //
        {1857, "2T72.10"},                           //
        {1858, " 1001.5"},                           // visitors' numbers
        {9778, " 1002"},                             // home numbers
        {17698, " 10101"},                           // visitors' statistics
        {27777, " 27270"},                           // home statistics, the last column of row 72
        {27778, " 33"},                              // scoring plays
        {27779, "L11"},                              // scoring log row 1
        {27988, "L307"},                             // row 30, column 7
        {27989, " 301"},                             // visitors' first downs rushing
        {28000, " 312"},                             // home possession seconds
        {28001, "Decision values"},                  // the working values of a decision follow
        {28002, " 15"},                              // the play code
        {28005, " 14"},                              // the ball carrier or receiver
        {28008, "-7"},                               // the gain
        {28016, " 1"},                               // the side with the ball at the snap
        {28022, " 6"},                               // the penalty's kind
        {28029, " 2"},                               // the side receiving the kick
        {28036, " 2"},                               // the injured side
        {28040, "LB"},                               // the position he was hurt in
        {28043, " 1"},                               // his injury waits for the open decision
        {28115, " 6"},                               // the visitors' games injured, row 72
        {28120, " 3"},                               // the home team's, row 5
        {28187, " 0"},                               // the home team's, row 72
        {28188, "Shown values"},                     // what the window showed follows
        {28189, " 0"},                               // the computer's loop did not play the game
        {28190, "Penalty%2C%20then%0D%0Aa%25%20OK"}, // the result label's text, escaped
    };
    for (const Golden& gl : golden) EXPECT_EQ(line[gl.number - 1], gl.text) << "line " << gl.number;
}

TEST_F(SavedGameTest, ABadFileChangesNothingAndSaysWhy) {
    const std::vector<std::string> good = Lines(SaveGameText(saved));
    struct Case {
        const char* name;
        int line;          // 0: keep only the first `keep` lines
        std::string value; //
        int keep;
        const char* said;
    };
    const Case cases[] = {
        {"truncated", 0, "", 20000, "ends at line 20000, before its last item"},
        {"empty", 0, "", 0, "is empty"},
        {"not a number", 42, "midfield", 0, "\"midfield\" where a number is expected (line 42)"},
        {"possession 3", 23, "3", 0, "as the side with the ball (line 23)"},
        {"no possession in play", 23, "0", 0, "gives the ball to no side"},
        {"formation 5", 17, "5", 0, "as a formation (line 17)"},
        {"73 players", 9, "73", 0, "as a roster count (line 9)"},
        {"lineup row 73", 58, "73", 0, "as a lineup place (line 58)"},
        {"pending choice 20", 50, "20", 0, "as the pending decision (line 50)"},
        {"team 4 of 3", 7, "4", 0, "names team 4 for the visitors"},
        {"another league", 2, "Other League", 0, "belongs to the league \"Other League\""},
        {"another city", 6, "Dunmore", 0, "names \"Dunmore\" as the home team"},
        {"kickoff line 40", 34, "40", 0, "as the kickoff yard line (line 34)"},
        // The season's own counts are never taken from a file.
        {"4 teams", 3, " 4", 0, "was saved with 4 teams in the season; the season open has 3"},
        {"2 divisions", 4, " 2", 0,
         "was saved with 2 divisions in the season; the season open has 1"},
        {"40 dressed", 36, " 40", 0,
         "was saved with 40 players dressed in the season; the season open has 41"},
        {"a plain field beyond 16 bits", 1, "40000", 0,
         "holds 40000, a number out of range (line 1)"},
        // The values a decision is answered with, after their marker.
        {"the decision's values cut short", 0, "", 28100,
         "ends at line 28100, before its last item"},
        {"a snap by side 3", 28016, "3", 0, "as a side (line 28016)"},
        {"a ball carrier in row 73", 28005, "73", 0, "as a roster row (line 28005)"},
        {"an injury in slot 13", 28039, "13", 0, "as a lineup slot (line 28039)"},
        {"a penalty of kind 12", 28022, "12", 0, "as a penalty kind (line 28022)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = good;
        if (c.line > 0)
            lines[c.line - 1] = c.value;
        else
            lines.resize(c.keep);
        const std::string path = dir.file("bad.dat", TextOfLines(lines));

        Game before;
        InitGame(before);
        OpenSeason(before);
        fresh = before;
        fresh.window = &window;
        window.Clear();
        const OpenGameResult result = OpenGame(fresh, path, GameDat);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("The saved game \"" + path + "\""), std::string::npos)
            << result.error;
        EXPECT_NE(result.error.find(c.said), std::string::npos) << result.error;
        EXPECT_TRUE(window.calls.empty());
        EXPECT_FALSE(fresh.tables.Loaded);
        EXPECT_EQ(fresh.state.Possession, before.state.Possession);
        EXPECT_EQ(fresh.team[TeamSide::Visitors].Players[1].text(1), "");
        EXPECT_EQ(fresh.team[TeamSide::Visitors].NumPlayers, 0);
        EXPECT_EQ(fresh.league.LeagueName, "Test League");
        EXPECT_EQ(fresh.league.NumTeams, 3);
        EXPECT_EQ(fresh.league.NumDivisions, 1);
        EXPECT_EQ(fresh.league.MaxDressed, 41);
    }
}

// A file of the game's 28000 lines alone, as an older version saved it, opens with the working
// values of a game not begun, never those of the game in memory; what its pending decision's
// answer reads is taken from the game. Another text after the game is no decision's values.
TEST_F(SavedGameTest, AFileOfTheGameAloneOpensWithNothingOfTheGameInMemory) {
    // Saved by this version first: the run lost 7 yards from where the game stands.
    saved.state.PendingChoice = PendingChoice::RunPenaltyDeclined;
    saved.state.KickoffPending = 0;
    saved.state.YardsToGoal = 67;
    saved.snap = {TeamSide::Home, 2, 67, 9, 67};
    saved.result.TouchdownFlag = 0;
    std::vector<std::string> lines = Lines(SaveGameText(saved));
    for (const int keep : {SaveGameLines, SaveGameLines + 1}) {
        SCOPED_TRACE(keep);
        lines.resize(keep);
        if (keep > SaveGameLines) lines.back() = "Notes of the player";
        const std::string path = dir.file("older.dat", TextOfLines(lines));
        Game g;
        InitGame(g);
        OpenSeason(g);
        g.window = &window;
        g.result.Gain = 12;
        g.result.Tackler = 30;
        g.snap.Possession = TeamSide::Visitors;
        g.penalty.PenaltyKind = PenaltyKind::Holding;
        g.injury.InjuredTeam = TeamSide::Visitors;
        g.side[TeamSide::Home].GamesInjured[5] = 2;
        const OpenGameResult result = OpenGame(g, path, GameDat);
        ASSERT_TRUE(result.ok) << result.error;
        // The play the penalty waits on: snapped where the ball lies by the side with it, for
        // no gain, by nobody, tackled by nobody; the penalty of no kind.
        EXPECT_EQ(g.snap.Possession, TeamSide::Home);
        EXPECT_EQ(g.snap.BallPosition, 67);
        EXPECT_EQ(g.snap.Down, 2);
        EXPECT_EQ(g.snap.YardsToGo, 9);
        EXPECT_EQ(g.result.Gain, 0);
        EXPECT_EQ(g.result.Tackler, 0);
        EXPECT_EQ(g.call.SelectedPlayer, 0);
        EXPECT_EQ(g.penalty.PenaltyKind, 0);
        EXPECT_EQ(g.injury.InjuredTeam, 0);
        EXPECT_EQ(g.side[TeamSide::Home].GamesInjured[5], 0);
    }
}

TEST_F(SavedGameTest, AMissingFileOrGameDatChangesNothing) {
    OpenGameResult result = OpenGame(fresh, dir.path("none.dat"), GameDat);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("cannot be opened"), std::string::npos);

    const std::string path = Save();
    result = OpenGame(fresh, path, dir.path("NoGame.dat"));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("NoGame.dat"), std::string::npos);
    EXPECT_EQ(fresh.team[TeamSide::Visitors].NumPlayers, 0);
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(SavedGameTest, AFailedSaveKeepsTheOldFile) {
    const std::string path = Save();
    const std::string old = Slurp(path);
    const FailWritesTo full(path);
    saved.state.Score[TeamSide::Home] = 99;
    std::string error;
    EXPECT_FALSE(SaveGame(saved, &error, path));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(Slurp(path), old);
}

// What a Save Game killed before its rename left beside the file goes at the next Save Game and
// Open Game; a writer's file still locked, and other names, stay.
TEST_F(SavedGameTest, TheTemporaryFilesOfAKilledSaveAreRemoved) {
    const std::string path = dir.path("VUDSave.dat");
    const std::string live = dir.file("VUDSave.dat.31999-1.vudtmp", "at work");
    const auto held = OpenRegularFile(live);
    ASSERT_TRUE(held && held->lock());
    const std::vector<std::string> others = {"VUDSave.dat.x-1.vudtmp", "VUDSave.dat.31999-1.tmp",
                                             "Other.dat.31999-1.vudtmp"};
    for (const std::string& name : others) dir.file(name, "mine");
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "Save Game" : "Open Game");
        const std::string killed = dir.file("VUDSave.dat.31999-2.vudtmp", "half a game");
        if (save)
            Save();
        else
            OpenGame(fresh, path, GameDat);
        EXPECT_FALSE(std::filesystem::exists(killed));
        EXPECT_TRUE(std::filesystem::exists(live));
        for (const std::string& name : others) EXPECT_EQ(Slurp(dir.path(name)), "mine") << name;
    }
}

TEST_F(SavedGameTest, ATextThatWouldSplitOrASideNotLoadedIsNotSaved) {
    const std::string path = Save();
    const std::string old = Slurp(path);
    std::string error;

    saved.team[TeamSide::Home].Players[3].text(PT::NickName) = "Red, the";
    EXPECT_FALSE(SaveGame(saved, &error, path));
    EXPECT_NE(error.find("Red, the"), std::string::npos) << error;
    saved.team[TeamSide::Home].Players[3].text(PT::NickName) = "Red";

    saved.team[TeamSide::Visitors].Loaded = false;
    EXPECT_FALSE(SaveGame(saved, &error, path));
    EXPECT_NE(error.find("visitors"), std::string::npos) << error;
    EXPECT_EQ(Slurp(path), old);
}

TEST_F(SavedGameTest, TheWindowResumesWhereTheGameStood) {
    struct Case {
        const char* name;
        int quarter;
        PendingChoice pendingChoice;
        int possession, computerRole;
        ResumePoint resume;
        std::vector<std::string> calls; // in this order, among others
    };
    const Case cases[] = {
        {"before the toss",
         0,
         PendingChoice::KickoffChoice,
         0,
         1,
         ResumePoint::CoinToss,
         {"ShowCoinPicture(BeforeToss)", "ShowPregamePrompt"}},
        {"penalty pending",
         2,
         PendingChoice::AcceptOrDecline,
         1,
         2,
         ResumePoint::Decision,
         {"ShowOptionsFrame", "OfferOptions"}},
        {"half over",
         2,
         PendingChoice::HalfOver,
         1,
         2,
         ResumePoint::Decision,
         {"ShowOptionsFrame", "ShowOkOnly"}},
        {"computer has the ball",
         2,
         PendingChoice::None,
         1,
         1,
         ResumePoint::DefensePanel,
         {"HideOffensePanel", "ShowDefensePanel"}},
        {"human has the ball",
         2,
         PendingChoice::None,
         2,
         1,
         ResumePoint::OffensePanel,
         {"HideDefensePanel", "ShowOffensePanel", "EnablePlayButtons", "DisableOptionsFrame"}},
        {"game over",
         5,
         PendingChoice::None,
         2,
         1,
         ResumePoint::GameOver,
         {"HideOffensePanel", "HideDefensePanel", "HideOptionsFrame"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saved.state.Quarter = c.quarter;
        saved.state.Possession = c.possession;
        saved.state.PendingChoice = c.pendingChoice;
        saved.options.ComputerRole = c.computerRole;
        saved.state.GameOverState =
            c.resume == ResumePoint::GameOver ? GameOverState::GameOver : GameOverState::Playing;
        // No kickoff waits behind these, and the yards to the goal are the side's with the ball.
        saved.state.KickoffPending = 0;
        saved.state.YardsToGoal = YardsToGoalFrom(c.possession, saved.state.BallPosition);
        if (c.pendingChoice == PendingChoice::AcceptOrDecline) {
            // The penalty waits on the intercepted pass: the game stands where it was snapped,
            // but for the ball, and the pass gained nothing.
            saved.state.Down = saved.snap.Down;
            saved.state.YardsToGo = saved.snap.YardsToGo;
            saved.result.Gain = 0;
            saved.result.TouchdownFlag = 0;
        }
        const std::string path = Save();
        Game g;
        InitGame(g);
        OpenSeason(g);
        window.Clear();
        g.window = &window;
        const OpenGameResult result = OpenGame(g, path, GameDat);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.resume, c.resume);
        EXPECT_EQ(g.state.PendingChoice, c.pendingChoice);
        EXPECT_TRUE(window.Called("EnableCommand(SaveGame,1)"));
        // Whoever played, a side can always be handed over.
        EXPECT_TRUE(window.Called("EnableCommand(GameOptions,1)"));
        // Another game's update must not add the one opened.
        EXPECT_TRUE(window.Called("EnableCommand(UpdateStats,0)"));
        EXPECT_TRUE(window.Called("DrawFormation"));
        auto at = window.calls.begin();
        for (const std::string& call : c.calls) {
            at = std::find(at, window.calls.end(), call);
            EXPECT_NE(at, window.calls.end()) << call;
        }
        if (c.resume == ResumePoint::GameOver) {
            EXPECT_FALSE(window.Called("ShowOffensePanel"));
        }
    }
}

// A game of the computer on both sides stopped part-way (the engine stopped, or an Auto Season
// game failed) and saved is not a dead end when a fresh program opens it: Open Game plays
// nothing and shows the offence panel; Game Options' Done hands it to the computer, which plays
// it on to its end, settling a decision left open.
TEST(SavedComputerGame, OpensAndPlaysOn) {
    TempDir dir("vud_saved_computer_game");
    const std::string path = dir.path("VUDSave.dat");
    for (int stopAt : {1, 40, 95}) {
        SCOPED_TRACE(stopAt);
        window_fixture::WindowGame w;
        w.ReadSeason();
        w.NewGame(2, 5, 4, 600 + static_cast<std::uint64_t>(stopAt));
        int snaps = 0;
        w.g.beforeSnap = [&](Game&) {
            if (++snaps == stopAt) throw std::runtime_error("stopped");
        };
        EXPECT_THROW(CoinToss(w.g), std::runtime_error);
        w.g.beforeSnap = nullptr;
        ASSERT_EQ(w.g.state.GameOverState, GameOverState::Playing);
        std::string error;
        ASSERT_TRUE(SaveGame(w.g, &error, path)) << error;

        window_fixture::WindowGame fresh;
        fresh.ReadSeason();
        int played = 0;
        fresh.g.beforeSnap = [&](Game&) { ++played; };
        const OpenGameResult result = OpenGame(fresh.g, path, GameDat);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.resume, ResumePoint::ComputerTakesOver);
        EXPECT_EQ(played, 0);
        EXPECT_TRUE(fresh.panels.offenseVisible);
        EXPECT_FALSE(fresh.panels.optionsVisible);
        OpenGameOptions(fresh.g);
        EXPECT_EQ(PressDone(fresh.g).outcome, DoneOutcome::PlayedByComputer);
        EXPECT_GT(played, 20); // the rest of the game, snap by snap
        EXPECT_EQ(fresh.g.state.GameOverState, GameOverState::GameOver);
        EXPECT_GE(fresh.g.state.Quarter, 4);
        for (int side : {TeamSide::Visitors, TeamSide::Home})
            EXPECT_EQ(window_fixture::LoggedPoints(fresh.g, side), fresh.g.state.Score[side]);
        EXPECT_TRUE(fresh.recording.Called("EnableCommand(GameOptions,1)"));
        EXPECT_FALSE(fresh.panels.offenseVisible);
    }
}

// Ending the game in memory loses it only while the saved game does not hold it as it stands:
// right after Save Game nothing is lost and Exit asks its own question alone. A play after the
// save, another game saved over it or the file gone put the game at stake again; an ended game
// saved keeps its statistics at stake, as saving adds none to the season.
TEST(SavedGameHolds, AGameJustSavedIsNotLostByEndingIt) {
    TempDir dir("vud_saved_game_holds");
    const std::string path = dir.path("VUDSave.dat");
    window_fixture::WindowGame w;
    w.ReadSeason();
    w.NewGame(0, 4, 2, 31); // the person plays the visitors
    window_fixture::Clicker person(w, 7);
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(person.Step());
    ASSERT_TRUE(w.g.UnderWay());
    EXPECT_EQ(WhatEndingLoses(w.g, path), GameAtStake::GameUnderWay); // nothing saved yet

    std::string error;
    ASSERT_TRUE(SaveGame(w.g, &error, path)) << error;
    EXPECT_EQ(WhatEndingLoses(w.g, path), GameAtStake::Nothing);
    EXPECT_EQ(ExitQuestionText(WhatEndingLoses(w.g, path)),
              "Do you really want to exit the program?");
    window_fixture::WindowGame opened;
    opened.ReadSeason();
    ASSERT_TRUE(OpenGame(opened.g, path, GameDat).ok);
    EXPECT_EQ(WhatEndingLoses(opened.g, path), GameAtStake::Nothing); // a game just opened

    // A file of an older version (the game's lines alone) just opened is its file too, though
    // Save Game writes more of the game, until the file or the game changes.
    const std::string older = dir.path("older.dat");
    std::vector<std::string> lines = Lines(Slurp(path));
    lines.resize(SaveGameLines);
    { std::ofstream(older, std::ios::binary) << TextOfLines(lines); }
    window_fixture::WindowGame fromOlder;
    fromOlder.ReadSeason();
    ASSERT_TRUE(OpenGame(fromOlder.g, older, GameDat).ok);
    EXPECT_NE(SaveGameText(fromOlder.g), Slurp(older));
    EXPECT_EQ(WhatEndingLoses(fromOlder.g, older), GameAtStake::Nothing);
    EXPECT_EQ(WhatEndingLoses(fromOlder.g, path), GameAtStake::GameUnderWay); // another file
    lines[15 - 1] = " 99";                                                    // the visitors' score
    { std::ofstream(older, std::ios::binary) << TextOfLines(lines); }
    EXPECT_EQ(WhatEndingLoses(fromOlder.g, older), GameAtStake::GameUnderWay);

    // A play after the save.
    const int seconds = w.g.state.QuarterSeconds, quarter = w.g.state.Quarter;
    for (int i = 0; i < 40 && w.g.state.QuarterSeconds == seconds && w.g.state.Quarter == quarter;
         ++i)
        ASSERT_TRUE(person.Step());
    EXPECT_EQ(WhatEndingLoses(w.g, path), GameAtStake::GameUnderWay);
    EXPECT_EQ(ExitQuestionText(WhatEndingLoses(w.g, path)),
              "Exiting loses the game under way.  Do you really want to exit the program?");
    ASSERT_TRUE(SaveGame(w.g, &error, path)) << error;
    EXPECT_EQ(WhatEndingLoses(w.g, path), GameAtStake::Nothing);
    // Another game saved over it, then the file gone.
    ASSERT_TRUE(SaveGame(opened.g, &error, path)) << error;
    EXPECT_EQ(WhatEndingLoses(w.g, path), GameAtStake::GameUnderWay);
    EXPECT_EQ(WhatEndingLoses(opened.g, path), GameAtStake::Nothing);
    std::filesystem::remove(path);
    EXPECT_EQ(WhatEndingLoses(opened.g, path), GameAtStake::GameUnderWay);

    // Played to its end and saved: its statistics are still to add.
    for (int i = 0; i < 20000 && person.Step(); ++i) {
    }
    ASSERT_EQ(w.g.state.GameOverState, GameOverState::GameOver);
    ASSERT_TRUE(SaveGame(w.g, &error, path)) << error;
    EXPECT_EQ(WhatEndingLoses(w.g, path), GameAtStake::StatisticsNotAdded);
}

} // namespace
