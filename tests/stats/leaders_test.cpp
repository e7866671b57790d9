/*
 * Tests the leader lists. InsertLeader places a candidate in a LeaderTable under a ranking and
 * returns the 1-based place it took. LeaderFigures turns season columns into a category's values.
 * The Leaders tests cover the pages built from teams' season files. Candidate fills only values 1
 * and 3, the ones these rankings read, and Listed gathers the names of the filled places in place
 * order.
 */
#include "game/stats/leaders.h"

#include "game/stats/print_jobs.h"
#include "game/stats/season_file.h"
#include "stats_fixture.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

LeaderPlace Candidate(const std::string& name, double v1, double v3 = 0) {
    LeaderPlace p;
    p.PlayerName = name;
    p.Values[1] = v1;
    p.Values[3] = v3;
    return p;
}

std::vector<std::string> Listed(const LeaderTable& table) {
    std::vector<std::string> names;
    for (int j = 1; j <= LeaderPlaces; ++j)
        if (!table[j].PlayerName.empty()) names.push_back(table[j].PlayerName);
    return names;
}

} // namespace

TEST(LeaderInsertion, TiesKeepTheEarlierPlayerAndZeroNeverEnters) {
    const LeaderRanking byFirst{1};
    LeaderTable table{};
    // B ties A's 5 and goes below it, and C's 7 goes above both. The keys 0 and -2 are refused, so
    // the return is 0.
    EXPECT_EQ(InsertLeader(table, Candidate("A", 5), byFirst), 1);
    EXPECT_EQ(InsertLeader(table, Candidate("B", 5), byFirst), 2);
    EXPECT_EQ(InsertLeader(table, Candidate("C", 7), byFirst), 1);
    EXPECT_EQ(InsertLeader(table, Candidate("Zero", 0), byFirst), 0);
    EXPECT_EQ(InsertLeader(table, Candidate("Less", -2), byFirst), 0);
    EXPECT_EQ(Listed(table), (std::vector<std::string>{"C", "A", "B"}));
}

TEST(LeaderInsertion, AFullListTakesOnlyAKeyAbovePlaceTwenty) {
    const LeaderRanking byFirst{1};
    LeaderTable table{};
    for (int i = 0; i < LeaderPlaces; ++i)
        InsertLeader(table, Candidate("P" + std::to_string(i + 1), 100 - i), byFirst);
    ASSERT_EQ(table[20].PlayerName, "P20"); // key 81
    // A key equal to the last place's 81 is refused. 81.5 replaces P20 at place 20. 200 takes
    // place 1 and pushes every place down, so the inserted Above drops off and P19 becomes last.
    EXPECT_EQ(InsertLeader(table, Candidate("Equal", 81), byFirst), 0);
    EXPECT_EQ(table[20].PlayerName, "P20");
    EXPECT_EQ(InsertLeader(table, Candidate("Above", 81.5), byFirst), 20);
    EXPECT_EQ(table[20].PlayerName, "Above");
    EXPECT_EQ(InsertLeader(table, Candidate("Top", 200), byFirst), 1);
    EXPECT_EQ(table[20].PlayerName, "P19");
    EXPECT_EQ(Listed(table).size(), 20u);
}

// Converts rank by a ratio at least the place's together with strictly more attempts.
TEST(LeaderInsertion, ConvertsExamples) {
    const LeaderRanking converts{3, true};
    auto list = [&] {
        LeaderTable table{};
        InsertLeader(table, Candidate("Thirty", 30, 1.0), converts);
        InsertLeader(table, Candidate("Twenty", 20, 0.95), converts);
        return table;
    };
    LeaderTable table = list();
    ASSERT_EQ(Listed(table), (std::vector<std::string>{"Thirty", "Twenty"}));
    // TwentyFive's 0.96 is below Thirty's 1.0, so it is not placed above Thirty. Its 0.96 is at
    // least Twenty's 0.95 and its 25 attempts exceed 20, so it takes place 2.
    EXPECT_EQ(InsertLeader(table, Candidate("TwentyFive", 25, 0.96), converts), 2);
    EXPECT_EQ(Listed(table), (std::vector<std::string>{"Thirty", "TwentyFive", "Twenty"}));
    table = list();
    // Ten's 10 attempts are not more than Thirty's 30 or Twenty's 20, so neither place is taken
    // despite its 1.0 ratio, and it lands third.
    EXPECT_EQ(InsertLeader(table, Candidate("Ten", 10, 1.0), converts), 3);
}

TEST(LeaderFigures, ScoringCountsTouchdownsKicksAndSinglesOnly) {
    std::array<int, SeasonStatsColumns + 1> c{};
    std::array<double, 9> v{};
    c[SC::RushingTouchdowns] = 2;
    c[SC::InterceptionReturnTouchdowns] = 1;
    c[SC::PassTouchdowns] = 5;
    c[SC::MissedFieldGoalReturnTouchdowns] = 1;
    ASSERT_TRUE(LeaderFigures(LeaderCategory::Scoring, c, v));
    EXPECT_EQ(v[5], 18);
    c = {};
    c[SC::FieldGoalsGood30To39] = 10;
    c[SC::ConvertsGood] = 20;
    c[SC::PuntSingles] = 3;
    // v[5] holds the points: 10 field goals at 3, 20 converts at 1 and 3 singles at 1 make 53.
    ASSERT_TRUE(LeaderFigures(LeaderCategory::Scoring, c, v));
    EXPECT_EQ(v[5], 53);
    c = {};
    // With every column zero, LeaderFigures reports false, so the player gives no figures for the
    // category.
    EXPECT_FALSE(LeaderFigures(LeaderCategory::Scoring, c, v));
}

// Every category of a two-team league, printed: 19 and 20 pass attempts, a rusher with yards
// and no carries, a kicker with tries and none made, returners with no yards, a nameless
// tackler ranked but not shown, ties kept in league order.
TEST(Leaders, GoldenPagesOfEveryCategory) {
    // GameWithStatFiles builds a league whose teams read these files. Printing the Leaders view
    // must empty the error preset to "stale". It must also log one text per category, with a new
    // page before each page but the first and one end of document.
    auto g = GameWithStatFiles(
        {FixturePath("stats", "leaders_a.sts"), FixturePath("stats", "leaders_b.sts")});
    g->screen.StatsView = StatsView::Leaders;
    RecordingOutput printer;
    std::string error = "stale";
    EXPECT_TRUE(PrintStatsView(*g, printer, &error));
    EXPECT_EQ(error, "");
    std::string pages;
    for (int i = 0; i < printer.PageCount(); ++i)
        pages += "=== page " + std::to_string(i + 1) + "\n" + printer.Page(i);
    EXPECT_EQ(pages, Slurp(FixturePath("stats", "leaders_pages.txt")));
    std::vector<std::string> log = {"text"};
    for (int i = 1; i < LeaderCategoryCount; ++i) log.insert(log.end(), {"new page", "text"});
    log.push_back("end document");
    EXPECT_EQ(printer.Log(), log);
    // The print job leaves the printer set as the game's statistics output.
    EXPECT_EQ(g->screen.StatsOutput, &printer);
    EXPECT_EQ(g->season.Names[1][2], "Passer"); // the last team's file stays loaded
}

// A team whose file cannot be read is left out and told; the others are still ranked, and the
// team number left one past the last loads nothing.
TEST(Leaders, AnUnreadableTeamIsSkippedAndTold) {
    TempDir dir("vud-leaders-unreadable");
    auto g = GameWithStatFiles(
        {dir.file("broken.sts", " 3\r\n 1\r\n"), FixturePath("stats", "leaders_b.sts")});
    TextGrid grid;
    g->screen.StatsOutput = &grid;
    std::string error;
    const LeaderTable table = ShowLeaders(*g, LeaderCategory::Passing, &error);
    EXPECT_NE(error.find("broken.sts"), std::string::npos) << error;
    EXPECT_EQ(Listed(table), (std::vector<std::string>{"Passer"}));
    EXPECT_EQ(g->screen.StatsTeam, 3);
    const SeasonStats before = g->season;
    // With StatsTeam past the last team, loading is expected to fail without touching the loaded
    // season's file name or player count.
    EXPECT_FALSE(LoadTeamStatFile(*g));
    EXPECT_EQ(g->season.FileName, before.FileName);
    EXPECT_EQ(g->season.NumPlayers, before.NumPlayers);

    // Printing all categories tells the broken file once.
    RecordingOutput printer;
    EXPECT_FALSE(PrintLeadersJob(*g, printer, &error));
    // find and rfind agree only when the name occurs a single time. The job still prints one page
    // per category even though it returns false.
    EXPECT_EQ(error.find("broken.sts"), error.rfind("broken.sts")) << error;
    EXPECT_EQ(printer.PageCount(), LeaderCategoryCount);
}
