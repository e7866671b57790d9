/*
 * Tests the standings page. ShowStandings reads each team's wins, losses, ties, points for and
 * points against from its season file, works out points, orders each division with OrderDivision,
 * and draws a heading plus one row per team into screen.StatsOutput. The expected rows give two
 * points per win and one per tie, so 5-3-2 gives 12. OrderDivision is also checked on its own for
 * the order of its exchange sort. ShowStandings is checked for its page, for unreadable files,
 * which show zeros and are named in the error, and for division counts beyond the table or the
 * league.
 */
#include "game/stats/standings.h"

#include "common/text_file.h"
#include "stats_fixture.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

// The first six lines of a season statistics file with no entries.
std::string Record(int wins, int losses, int ties, int pointsFor, int pointsAgainst) {
    // A count of 0, the five record totals and 20 zeros make the 26 header lines, with no entries
    // after them.
    std::vector<std::string> lines = {" 0"};
    for (int v : {wins, losses, ties, pointsFor, pointsAgainst})
        lines.push_back(" " + std::to_string(v));
    for (int i = 0; i < 20; ++i) lines.push_back(" 0");
    return LinesEndedByCrLf(lines);
}

std::vector<std::string> Names(const std::vector<StandingsRow>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.TeamName);
    return names;
}

} // namespace

// The expected orders follow an exchange sort that compares each place with every later one and
// swaps on strictly more points. For {2, 4, 4}, B first swaps with A, then A swaps with C, which
// gives B, C, A, while a stable sort would give B, C, A only by chance and C, A, B never.
TEST(Standings, OrderIsTheExchangeSortsNotAStableOne) {
    struct Case {
        std::vector<int> points;
        std::vector<std::string> order;
    } cases[] = {
        {{4, 4, 6}, {"C", "B", "A"}},
        {{2, 4, 4}, {"B", "C", "A"}},
        {{3, 3, 3}, {"A", "B", "C"}},
        {{0, 1, 2, 3}, {"D", "C", "B", "A"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::vector<StandingsRow> rows;
        for (std::size_t i = 0; i < c.points.size(); ++i)
            rows.push_back(
                {std::string(1, static_cast<char>('A' + i)), 0, 0, 0, 0, 0, c.points[i]});
        OrderDivision(rows);
        EXPECT_EQ(Names(rows), c.order);
    }
}

// Two divisions of three and an empty one; a file whose entries are damaged shows its record;
// the loaded season is untouched.
TEST(Standings, GoldenPage) {
    // Team3's file has damaged entries, yet its row 5 3 2 250 199 12 is still read from the
    // header.
    TempDir dir("vud-standings-golden");
    auto g = GameWithStatFiles(
        {dir.file("a.sts", Record(2, 0, 0, 40, 10)), dir.file("b.sts", Record(1, 1, 2, 30, 30)),
         FixturePath("stats", "damaged_entries.sts"), dir.file("d.sts", Record(0, 4, 0, 12, 99)),
         dir.file("e.sts", Record(5, 3, 2, 210, 180)), dir.file("f.sts", Record(1, 0, 0, 7, 6))});
    g->league.NumDivisions = 3;
    g->league.DivisionName = {"", "East", "West", "North"};
    // The third division has no teams, so only its heading is drawn.
    g->league.TeamsInDivision = {0, 3, 3, 0};
    // A loaded season and StatsTeam are set so the test can show that drawing the standings leaves
    // them alone.
    g->season.NumPlayers = 4;
    g->season.Names[1][2] = "Kept";
    g->screen.StatsTeam = 2;
    TextGrid grid;
    g->screen.StatsOutput = &grid;
    std::string error;
    EXPECT_TRUE(ShowStandings(*g, &error)) << error;
    // Team1 and Team2 tie on 4 points: the exchange with Team3 puts Team1 last.
    EXPECT_EQ(grid.Page(), "East           W  L  T  PF  PA  PTS\n"
                           "Team3           5  3  2  250 199 12\n"
                           "Team2           1  1  2  30  30  4\n"
                           "Team1           2  0  0  40  10  4\n"
                           "\n"
                           "West           W  L  T  PF  PA  PTS\n"
                           "Team5           5  3  2  210 180 12\n"
                           "Team6           1  0  0  7   6   2\n"
                           "Team4           0  4  0  12  99  0\n"
                           "\n"
                           "North          W  L  T  PF  PA  PTS\n");
    EXPECT_EQ(g->season.NumPlayers, 4);
    EXPECT_EQ(g->season.Names[1][2], "Kept");
    EXPECT_EQ(g->screen.StatsTeam, 2);
}

// An unreadable file shows its team with zeros and is told once; division counts beyond the
// table or the league never read or draw past them.
TEST(Standings, BadFilesAndBadCountsStayInsideTheTable) {
    TempDir dir("vud-standings-bad");
    // c.sts holds only two lines, far short of the 26-line header.
    auto g = GameWithStatFiles({dir.file("a.sts", Record(2, 0, 0, 40, 10)), dir.path("missing.sts"),
                                dir.file("c.sts", " 0\r\n 1\r\n"),
                                dir.file("d.sts", Record(1, 0, 0, 3, 1))});
    g->league.NumDivisions = 1;
    g->league.TeamsInDivision[1] = 4;
    TextGrid grid;
    g->screen.StatsOutput = &grid;
    std::string error;
    EXPECT_FALSE(ShowStandings(*g, &error));
    EXPECT_NE(error.find("missing.sts"), std::string::npos) << error;
    EXPECT_NE(error.find("c.sts"), std::string::npos) << error;
    // Both bad files are named in one error containing exactly one newline.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_EQ(grid.Line(1), "Team1           2  0  0  40  10  4");
    EXPECT_EQ(grid.Line(2), "Team4           1  0  0  3   1   2");
    // The two zero teams come last, and Team3 sits above Team2 because the swap of Team2 with
    // Team4 carried Team2 down.
    EXPECT_EQ(grid.Line(3), "Team3           0  0  0  0   0   0");
    EXPECT_EQ(grid.Line(4), "Team2           0  0  0  0   0   0");

    // 9 teams named in one division, 5 divisions, more places than the league has teams.
    struct Case {
        int divisions;
        std::array<int, 5> counts;
        int rowsShown;
    } cases[] = {{1, {0, 9, 0, 0, 0}, 4}, {7, {0, 1, 1, 1, 1}, 4}, {2, {0, 3, 8, 0, 0}, 4}};
    for (const auto& c : cases) {
        g->league.NumDivisions = c.divisions;
        g->league.TeamsInDivision = c.counts;
        TextGrid counted;
        g->screen.StatsOutput = &counted;
        ShowStandings(*g);
        const std::string page = counted.Page();
        int shown = 0;
        // Every team row follows a heading or another row, so each one is found by its preceding
        // newline.
        for (std::size_t at = 0; (at = page.find("\nTeam", at)) != std::string::npos; ++at) ++shown;
        EXPECT_EQ(shown, c.rowsShown) << c.divisions;
    }
}
