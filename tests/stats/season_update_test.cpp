/*
 * Tests UpdateSeasonStatistics, which adds an ended game to the season files of both teams. It
 * adds wins, losses, ties and points, and each side's team tallies both as its own totals and as
 * the other team's opponent totals. The dressed players' yards and sacks of the other side count
 * as opponent totals, and each roster row's game columns are merged into the season entry whose ID
 * matches exactly. The fixture copies two files to a per-test folder, builds a three-team league
 * with rosters for both sides, and sets up an ended 24-17 game of team 3 visiting team 2. Each
 * test then changes game figures, runs the update and reads the files back with
 * ReadSeasonStatsFile. A failure must write neither file and must leave g->season alone.
 */
#include "game/stats/season_update.h"

#include "engine/recording_window.h"
#include "game/engine/game.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;
namespace T = SeasonTotal;
// Indices of the two sides in g->team, g->side, g->tally and the score.
constexpr int V = TeamSide::Visitors;
constexpr int H = TeamSide::Home;

// The season of the fixtures: team 2 Brindle (a zeroed file, entries B7 and T8), team 3 Corvay
// (a season under way, entries C3, a1, A1, Z9 and D4 in that order, its reserved lines 0 as the
// manager writes them). Corvay's roster: A1 row 1, B2 row 2, C3 row 3, D4 row 45 (not dressed);
// Brindle's: B7 row 1, T8 row 2, X50 row 50 (not dressed). 40 players dress.
class SeasonUpdateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // ashford.sts is never created; the games here involve only teams 2 and 3.
        for (const char* name : {"corvay.sts", "brindle.sts"})
            fs::copy_file(FixturePath("stats/update", name), dir.path(name));
        InitGame(*g);
        g->window = &window;
        g->league.NumTeams = 3;
        g->league.MaxDressed = 40;
        // Index 0 is empty because league teams are counted from 1.
        const char* cities[] = {"", "Ashford", "Brindle", "Corvay"};
        for (int row = 1; row <= 3; ++row) {
            g->league.Teams[row].City = cities[row];
            g->league.Teams[row].StatFile = dir.path(std::string(row == 1   ? "ashford"
                                                                 : row == 2 ? "brindle"
                                                                            : "corvay") +
                                                     ".sts");
        }
        // The visitors get 45 roster rows, so row 45 exists but lies beyond the 40 dressed places.
        Roster(V, 45, {{1, "A1"}, {2, "B2"}, {3, "C3"}, {45, "D4"}});
        Roster(H, 50, {{1, "B7"}, {2, "T8"}, {50, "X50"}});
        Play(3, 2, 24, 17);
    }
    // Every row first gets an ID of "R" and its row number, so rows not named in ids match no
    // season entry; for example, Roster(V, 45, ...) leaves row 4 as "R4". Then the rows in ids get
    // their own IDs.
    void Roster(int side, int count, std::initializer_list<std::pair<int, const char*>> ids) {
        GameTeam& t = g->team[side];
        t.NumPlayers = count;
        for (int row = 1; row <= count; ++row)
            t.Players[row].text(PT::PlayerId) = "R" + std::to_string(row);
        for (const auto& [row, id] : ids) t.Players[row].text(PT::PlayerId) = id;
    }
    // The GameOver state is needed because the update refuses a game that has not ended.
    void Play(int visitors, int home, int vs, int hs) {
        g->team[V].TeamIndex = visitors;
        g->team[H].TeamIndex = home;
        g->state.Score[V] = vs;
        g->state.Score[H] = hs;
        g->state.GameOverState = GameOverState::GameOver;
    }
    // EXPECT rather than ASSERT, so a failed read reports the error and returns an empty record
    // while the test goes on.
    SeasonStats Read(const std::string& name) {
        SeasonStats s;
        std::string error;
        EXPECT_TRUE(ReadSeasonStatsFile(dir.path(name), s, &error)) << error;
        return s;
    }
    // Fails the test unless the update succeeds, but still returns the result so its message can
    // be checked.
    SeasonUpdateResult Update() {
        SeasonUpdateResult r = UpdateSeasonStatistics(*g);
        EXPECT_TRUE(r.ok) << r.error;
        return r;
    }

    // The folder is named after the running test, so tests never share files.
    TempDir dir{std::string("vud_season_update_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::unique_ptr<Game> g = std::make_unique<Game>();
    RecordingWindow window;
};

TEST_F(SeasonUpdateTest, TheResultAndThePointsReachBothFiles) {
    struct Case {
        const char* name;
        int visitors, home, vs, hs;
        // Added to W, L, T, points for, points against of Corvay and of Brindle.
        std::array<int, 5> corvay, brindle;
    };
    const Case cases[] = {
        {"24-17", 3, 2, 24, 17, {1, 0, 0, 24, 17}, {0, 1, 0, 17, 24}},
        {"10-10", 3, 2, 10, 10, {0, 0, 1, 10, 10}, {0, 0, 1, 10, 10}},
        {"home wins", 2, 3, 3, 30, {1, 0, 0, 30, 3}, {0, 1, 0, 3, 30}},
        // A team that plays itself is counted twice: a win and a loss, both scores both ways.
        {"same team 21-14", 3, 3, 21, 14, {1, 1, 0, 35, 35}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the fixture files again, because the previous case's update has
        // rewritten them.
        for (const char* name : {"corvay.sts", "brindle.sts"})
            fs::copy_file(FixturePath("stats/update", name), dir.path(name),
                          fs::copy_options::overwrite_existing);
        const SeasonStats corvay = Read("corvay.sts"), brindle = Read("brindle.sts");
        Play(c.visitors, c.home, c.vs, c.hs);
        Update();
        const SeasonStats corvayAfter = Read("corvay.sts"), brindleAfter = Read("brindle.sts");
        const int fields[] = {T::Wins, T::Losses, T::Ties, T::PointsFor, T::PointsAgainst};
        for (int i = 0; i < 5; ++i) {
            // The change is compared, not the value, because Corvay's file already holds a season
            // under way.
            EXPECT_EQ(corvayAfter.Totals[fields[i]] - corvay.Totals[fields[i]], c.corvay[i]) << i;
            EXPECT_EQ(brindleAfter.Totals[fields[i]] - brindle.Totals[fields[i]], c.brindle[i])
                << i;
        }
    }
}

TEST_F(SeasonUpdateTest, TeamCountersAndTheOpponentsDressedPlaces) {
    // The six values fill the team tally in the order of own[] below: first downs rushing, passing
    // and by penalty, penalties, penalty yards, and seconds of possession.
    g->tally[V] = {1, 2, 3, 4, 5, 6};
    g->tally[H] = {11, 12, 13, 14, 15, 16};
    auto& vs = g->side[V].GameStats;
    auto& hs = g->side[H].GameStats;
    vs[1][SC::RushingYards] = 40;
    vs[3][SC::ReceivingYards] = 70;
    vs[2][SC::Sacks] = 2;
    vs[45][SC::RushingYards] = 500; // above MaxDressed: not in the home team's totals
    vs[45][SC::Sacks] = 3;
    hs[1][SC::RushingYards] = 90;
    hs[2][SC::ReceivingYards] = 120;
    hs[40][SC::Sacks] = 4; // the last dressed place counts
    hs[50][SC::ReceivingYards] = 999;
    hs[50][SC::Sacks] = 5;
    const SeasonStats corvay = Read("corvay.sts");
    Update();
    const SeasonStats c = Read("corvay.sts"), b = Read("brindle.sts");

    const int own[] = {T::FirstDownsRushing, T::FirstDownsPassing, T::FirstDownsPenalty,
                       T::Penalties,         T::PenaltyYards,      T::PossessionSeconds};
    const int opp[] = {T::OppFirstDownsRushing, T::OppFirstDownsPassing, T::OppFirstDownsPenalty,
                       T::OppPenalties,         T::OppPenaltyYards,      T::OppPossessionSeconds};
    const int visitors[] = {1, 2, 3, 4, 5, 6}, home[] = {11, 12, 13, 14, 15, 16};
    for (int i = 0; i < 6; ++i) {
        // Brindle's file started zeroed, so its totals after one game equal the game's figures.
        EXPECT_EQ(c.Totals[own[i]] - corvay.Totals[own[i]], visitors[i]) << i;
        EXPECT_EQ(c.Totals[opp[i]] - corvay.Totals[opp[i]], home[i]) << i;
        EXPECT_EQ(b.Totals[own[i]], home[i]) << i;
        EXPECT_EQ(b.Totals[opp[i]], visitors[i]) << i;
    }
    // 90 comes only from home row 1; row 50's 999 lies beyond the 40 dressed places and is left
    // out.
    EXPECT_EQ(c.Totals[T::OppRushingYards] - corvay.Totals[T::OppRushingYards], 90);
    EXPECT_EQ(c.Totals[T::OppPassingYards] - corvay.Totals[T::OppPassingYards], 120);
    // 4 is the sacks of home row 40, the last dressed place; the 5 of row 50 is not counted.
    EXPECT_EQ(c.Totals[T::OppSacks] - corvay.Totals[T::OppSacks], 4);
    EXPECT_EQ(b.Totals[T::OppRushingYards], 40);
    EXPECT_EQ(b.Totals[T::OppPassingYards], 70);
    EXPECT_EQ(b.Totals[T::OppSacks], 2);
    // The undressed player's own entry is still merged.
    EXPECT_EQ(c.Stats[5][SC::Sacks], 1 + 3);
}

TEST_F(SeasonUpdateTest, EachColumnByItsRule) {
    auto& stats = g->side[V].GameStats;
    // Row 3 of the visitors is C3, which is entry 1 in Corvay's file.
    stats[3][SC::RushingYards] = 10;
    stats[3][SC::ReceptionLong] = 50;
    stats[3][SC::Spare56] = 1;
    stats[3][SC::Spare57] = 2;
    // These columns get a game value of 99 that must not reach the season figures.
    for (int c = 65; c <= 70; ++c) stats[3][c] = 99;
    stats[1][SC::RushingYards] = 5;
    stats[1][SC::RushLong] = 60;
    stats[1][SC::PassAttempts] = 30;
    stats[2][SC::RushingYards] = 8; // B2 has no entry
    Update();
    const SeasonStats s = Read("corvay.sts");
    // Still five entries: the update adds no entry for a roster ID that the file lacks.
    ASSERT_EQ(s.NumPlayers, 5);
    // Entry 1 is C3, roster row 3.
    EXPECT_EQ(s.Stats[1][SC::RushingYards], 110);
    EXPECT_EQ(s.Stats[1][SC::ReceptionLong], 50);
    EXPECT_EQ(s.Stats[1][SC::FumbleReturnLong], 9); // a game's 0 never lowers a longest
    // The spare columns are summed like any counting column.
    EXPECT_EQ(s.Stats[1][SC::Spare56], 6);
    EXPECT_EQ(s.Stats[1][SC::Spare57], 8);
    // Columns 65 to 70 keep their season values, which in this fixture equal the column number, so
    // the game's 99 is ignored.
    for (int c = 65; c <= 70; ++c) EXPECT_EQ(s.Stats[1][c], c) << c;
    // Entry 2, "a1", is not the roster's "A1": case counts.
    EXPECT_EQ(s.Stats[2][SC::RushingYards], 70);
    // Entry 2 keeps its values because the game figures of roster row 1 go only to the "A1" entry.
    EXPECT_EQ(s.Stats[2][SC::RushLong], 20);
    // Entry 3 is A1, roster row 1: an equal longest stays.
    EXPECT_EQ(s.Stats[3][SC::RushingYards], 205);
    EXPECT_EQ(s.Stats[3][SC::RushLong], 60);
    EXPECT_EQ(s.Stats[3][SC::PassAttempts], 40);
    // Entry 4 has left the roster.
    EXPECT_EQ(s.Stats[4][SC::RushingYards], 33);
    // Names and IDs as they were; no entry added for B2.
    EXPECT_EQ(s.Names[2][3], "a1");
    EXPECT_EQ(s.Names[1][2], "Carter");
}

TEST_F(SeasonUpdateTest, ALongestColumnTakesOnlyAGreaterValue) {
    // Each pair is the game's longest and the expected season longest, with the file holding 45:
    // 30 and 45 keep 45, 50 replaces it, and 0 keeps it.
    const std::pair<int, int> cases[] = {{30, 45}, {45, 45}, {50, 50}, {0, 45}};
    for (const auto& [game, season] : cases) {
        SCOPED_TRACE(game);
        fs::copy_file(FixturePath("stats/update", "corvay.sts"), dir.path("corvay.sts"),
                      fs::copy_options::overwrite_existing);
        g->side[V].GameStats[3][SC::RushLong] = game;
        Update();
        EXPECT_EQ(Read("corvay.sts").Stats[1][SC::RushLong], season);
    }
}

TEST_F(SeasonUpdateTest, AFullUpdateTellsTheWindow) {
    SeasonUpdateResult r = Update();
    // A full update reports completion, disables the UpdateStats command, and leaves the
    // statistics record showing the home team, Brindle, with its new loss.
    EXPECT_EQ(r.message, "Update Completed");
    EXPECT_TRUE(window.Called("EnableCommand(UpdateStats,0)"));
    EXPECT_EQ(g->screen.StatsTeam, 2);
    EXPECT_EQ(g->season.Names[1][3], "B7");
    EXPECT_EQ(g->season.Totals[T::Losses], 1);

    // Brindle's file is restored so the second update does not carry over the first game's result.
    fs::copy_file(FixturePath("stats/update", "brindle.sts"), dir.path("brindle.sts"),
                  fs::copy_options::overwrite_existing);
    // With AutoSeason set, the update still runs but returns no message.
    g->screen.AutoSeason = 1;
    r = Update();
    EXPECT_EQ(r.message, "");
    // The game tables are left as they were.
    EXPECT_EQ(g->state.Score[V], 24);
}

TEST_F(SeasonUpdateTest, AFailureWritesNeitherFileAndNamesTheOneThatFailed) {
    const std::string corvay = Slurp(dir.path("corvay.sts"));
    const std::string brindle = Slurp(dir.path("brindle.sts"));
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::string said;
    };
    // While a FailWritesTo object lives, writes to its path fail with the given error; the object
    // is reset at the start of each case.
    std::unique_ptr<FailWritesTo> failing;
    const Case cases[] = {
        {"home file missing", [&] { fs::remove(dir.path("brindle.sts")); },
         "\"" + dir.path("brindle.sts") + "\" cannot be opened"},
        {"home file truncated",
         [&] { dir.file("brindle.sts", brindle.substr(0, brindle.size() / 2)); },
         dir.path("brindle.sts")},
        {"visitors' file missing", [&] { fs::remove(dir.path("corvay.sts")); },
         dir.path("corvay.sts")},
        {"home file cannot be written",
         [&] { failing = std::make_unique<FailWritesTo>(dir.path("brindle.sts")); },
         "\"" + dir.path("brindle.sts") + "\" cannot be written: No space left on device"},
        {"visitors' file cannot be written",
         [&] { failing = std::make_unique<FailWritesTo>(dir.path("corvay.sts"), EACCES); },
         "\"" + dir.path("corvay.sts") + "\" cannot be written: Permission denied"},
        {"a total beyond 16 bits",
         [&] {
             // The first line reading " 150" becomes " 32760", so adding the game's figure passes
             // 32767.
             std::string text = corvay;
             text.replace(text.find(" 150\r\n"), 4, " 32760");
             dir.file("corvay.sts", text);
         },
         "beyond 32767"},
        {"game not ended", [&] { g->state.GameOverState = GameOverState::Playing; }, "not ended"},
        {"no such team", [&] { g->team[H].TeamIndex = 4; }, "team 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files, the failure hook and the game are reset before each case, since a case may
        // have removed or replaced any of them.
        dir.file("corvay.sts", corvay);
        dir.file("brindle.sts", brindle);
        failing.reset();
        Play(3, 2, 24, 17);
        c.spoil();
        // The files are read after spoiling them, so the check is that the update adds nothing to
        // the spoiled state.
        const std::string corvayBefore = Slurp(dir.path("corvay.sts"));
        const std::string brindleBefore = Slurp(dir.path("brindle.sts"));
        window.Clear();
        g->season.NumPlayers = 7; // what the statistics window loaded last
        g->season.Names[1][3] = "shown";
        const SeasonUpdateResult r = UpdateSeasonStatistics(*g);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(g->season.NumPlayers, 7);
        EXPECT_EQ(g->season.Names[1][3], "shown");
        EXPECT_NE(r.error.find(c.said), std::string::npos) << r.error;
        EXPECT_EQ(r.message, "");
        // A failed update never disables the UpdateStats command.
        EXPECT_FALSE(window.Called("EnableCommand(UpdateStats,0)"));
        EXPECT_EQ(Slurp(dir.path("corvay.sts")), corvayBefore);
        EXPECT_EQ(Slurp(dir.path("brindle.sts")), brindleBefore);
    }
}

} // namespace

namespace {

// The text with line `number` (from 1) replaced by value in print form.
std::string WithLine(const std::string& text, int number, long long value) {
    std::size_t start = 0;
    for (int line = 1; line < number; ++line) start = text.find('\n', start) + 1;
    const std::size_t end = text.find('\r', start);
    return text.substr(0, start) + (value >= 0 ? " " : "") + std::to_string(value) +
           text.substr(end);
}

} // namespace

// Season figures near the limit of the file: the sum is made in 64 bits and refused, naming the
// team, the field and the value, when it would pass what the file may hold. Nothing is written.
TEST_F(SeasonUpdateTest, ASumBeyondWhatTheFileHoldsIsRefused) {
    const std::string corvay = Slurp(dir.path("corvay.sts"));
    const std::string brindle = Slurp(dir.path("brindle.sts"));
    struct Case {
        const char* name;
        int line;        // of Corvay's file
        long long value; // held there
        int row, column; // the game's figure for a visitors' player (row 0: none)
        int figure;
        std::string said;
    };
    // The file line that holds C3's rushing yards, which the error message reports as column 7.
    const int c3Column7 = 26 + 3 + SC::RushingYards; // entry 1 is C3, roster row 3
    // Each sum is the file's value plus the game's: 32760 + 24 = 32784, 2147483000 + 1800 =
    // 2147484800, and 2147483640 + 30 = 2147483670.
    const Case cases[] = {
        {"points for", 5, 32760, 0, 0, 0,
         "Corvay's total 4 (points for) would be 32784, beyond 32767."},
        {"seconds of possession", 20, 2147483000, 0, 0, 0,
         "Corvay's total 19 (seconds of possession) would be 2147484800, beyond 2147483647."},
        {"a player's column", c3Column7, 2147483640, 3, SC::RushingYards, 30,
         "Corvay's column 7 of player Cal Carter (ID C3) would be 2147483670, beyond "
         "2147483647."},
        {"a player's column below", c3Column7, -2147483640, 3, SC::RushingYards, -30,
         "would be -2147483670, beyond -2147483648."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.file("corvay.sts", WithLine(corvay, c.line, c.value));
        dir.file("brindle.sts", brindle);
        const std::string before = Slurp(dir.path("corvay.sts"));
        // Clears every game figure, so only the one set for this case can push a sum past its
        // limit.
        g->side[V].GameStats = {};
        if (c.row) g->side[V].GameStats[c.row][c.column] = c.figure;
        // 1800 seconds of possession for the visitors, which is the figure added in the possession
        // case.
        g->tally[V].PossessionSeconds = 1800;
        const SeasonUpdateResult r = UpdateSeasonStatistics(*g);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.said), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(dir.path("corvay.sts")), std::string::npos) << r.error;
        EXPECT_EQ(Slurp(dir.path("corvay.sts")), before);
        EXPECT_EQ(Slurp(dir.path("brindle.sts")), brindle);
    }
    // Up to the limit itself the game is added.
    dir.file("corvay.sts", WithLine(corvay, 5, 32767 - 24));
    g->side[V].GameStats = {};
    EXPECT_TRUE(UpdateSeasonStatistics(*g).ok);
    EXPECT_EQ(Read("corvay.sts").Totals[T::PointsFor], 32767);
}
