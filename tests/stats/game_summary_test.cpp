/*
 * Checks the game summary page: the whole page against a stored one, the text each scoring code
 * yields, and how the drawn rows are bounded by the log's rows. SummaryOf sends the game's
 * statistics output to a fresh TextGrid, calls ShowGameSummary and returns the page text.
 */
#include "game/stats/game_summary.h"

#include "game_fixture.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

std::string SummaryOf(Game& g) {
    TextGrid grid;
    g.screen.StatsOutput = &grid;
    ShowGameSummary(g);
    return grid.Page();
}

} // namespace

// Every scoring code, an unknown one and a safety row with its empty cells, and the panel.
TEST(GameSummary, GoldenPage) {
    auto g = SampleSheetGame();
    FillSampleScoringLog(*g);
    EXPECT_EQ(SummaryOf(*g), Slurp(FixturePath("stats", "game_summary.txt")));
}

// The yard cell (index 5) and the name cells (6 and 7) go into the text as given. Codes 0 and 14,
// the non-integer 4.5 and an empty code all give an empty string.
TEST(GameSummary, PlayTextsOfEveryCode) {
    struct Case {
        std::array<std::string, 8> row;
        const char* text;
    } cases[] = {
        {{"", "1", "", "", "", "35", "Loser", ""}, "35 yd TD run by Loser"},
        {{"", "10", "", "", "", "35", "Rover", ""}, "35yd interception return for TD by Rover"},
        {{"", "2", "", "", "", "7", "Rec", "Qb"}, "7 yd TD pass from Qb to Rec"},
        {{"", "5", "", "", "", "44", "K", ""}, "Single on missed FG of 44 yds by K"},
        {{"", "8", "", "", "", "", "", ""}, "Safety touch"},
        {{"", "0", "", "", "", "3", "X", ""}, ""},
        {{"", "14", "", "", "", "3", "X", ""}, ""},
        {{"", "4.5", "", "", "", "3", "X", ""}, ""},
        {{"", "", "", "", "", "3", "X", ""}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ScoringPlayText(c.row), c.text) << c.row[1];
}

// A count beyond the log's 35 rows (or below 0) never reads past them.
TEST(GameSummary, NeverReadsPastTheLog) {
    auto g = SampleSheetGame();
    for (int r = 1; r <= ScoringLogRows; ++r)
        g->state.ScoringLog[r] = {"", "8", "Team" + std::to_string(r), "", "", "", "", ""};
    g->state.ScoringPlays = 40;
    TextGrid grid;
    g->screen.StatsOutput = &grid;
    ShowGameSummary(*g);
    EXPECT_EQ(grid.Line(36), " 35  Team35           0 :0Safety touch");
    EXPECT_EQ(grid.Line(37), "");
    // A negative count is expected to draw no rows, so Team1 never appears on the page.
    g->state.ScoringPlays = -3;
    const std::string page = SummaryOf(*g);
    EXPECT_EQ(page.find("Team1"), std::string::npos);
}
