/*
 * Writes the game summary on the stats surface: a numbered list of the scoring plays read from the
 * text rows of the scoring log, then a side-by-side panel of the two teams. ScoringPlayText turns
 * one log row into a sentence, LogNumber reads the numbers the log keeps as text, and PanelOf sums
 * a side's roster for yards and sacks. First downs, penalties and possession come from each side's
 * tally.
 */
#include "game/stats/game_summary.h"

#include "common/numbers.h"
#include "game/stats/number_forms.h"

#include <algorithm>

namespace {

// The leading number of a log text as a whole number; a text that holds none, or one too large
// for the log's counters, gives 0 (the engine writes plain digits).
long long LogNumber(const std::string& text) {
    const double value = LeadingNumber(text);
    // The negated test also turns NaN into 0, since every comparison with NaN is false; a value of
    // 12.7 gives 12 by truncation toward zero, and one of 3000000000 gives 0.
    if (!(value > -1e9 && value < 1e9)) return 0;
    return static_cast<long long>(value);
}

} // namespace

std::string ScoringPlayText(const std::array<std::string, 8>& row) {
    // Columns 5, 6 and 7 hold the yards, scorer and passer as text and go into the sentence as
    // written.
    const std::string& yards = row[5];
    const std::string& scorer = row[6];
    const std::string& passer = row[7];
    const double code = LeadingNumber(row[1]);
    // The code is read twice so that a fraction is refused: for 2.5, LogNumber gives 2, which
    // differs from 2.5, and the row gets no words.
    if (code != static_cast<double>(LogNumber(row[1]))) return {}; // not a whole code
    switch (LogNumber(row[1])) {
    case ScoringType::RushingTouchdown:
        return yards + " yd TD run by " + scorer;
    case ScoringType::PassingTouchdown:
        return yards + " yd TD pass from " + passer + " to " + scorer;
    case ScoringType::Convert:
        return "Convert by " + scorer;
    case ScoringType::FieldGoal:
        return yards + " yard FG by " + scorer;
    case ScoringType::MissedFieldGoalSingle:
        return "Single on missed FG of " + yards + " yds by " + scorer;
    case ScoringType::PuntSingle:
        return "Single on punt by " + scorer;
    case ScoringType::KickoffSingle:
        return "Single on KO by " + scorer;
    case ScoringType::Safety:
        return "Safety touch";
    case ScoringType::TwoPointConvert:
        return "Two point convert";
    case ScoringType::InterceptionReturnTouchdown:
        return yards + "yd interception return for TD by " + scorer;
    case ScoringType::FumbleReturnTouchdown:
        return yards + "yd fumble return for TD by " + scorer;
    case ScoringType::KickoffReturnTouchdown:
        return yards + "yd KO return for TD by " + scorer;
    case ScoringType::PuntReturnTouchdown:
        return yards + "yd punt return for TD by " + scorer;
    default:
        return {};
    }
}

namespace {

struct SidePanel {
    long long rushingYards = 0, passingYards = 0, sacks = 0;
};

// Yards over every roster place of the side, dressed or not; the side's own sacks.
SidePanel PanelOf(const Game& g, int side) {
    // Rows run from 1 to the clamped NumPlayers; passing yards are summed from the players'
    // receiving yards, and sacks are the sacks this side's players made.
    SidePanel p;
    const auto& stats = g.side[side].GameStats;
    const int rows = std::clamp(g.team[side].NumPlayers, 0, MaxPlayers);
    for (int r = 1; r <= rows; ++r) {
        p.rushingYards += stats[r][SC::RushingYards];
        p.passingYards += stats[r][SC::ReceivingYards];
        p.sacks += stats[r][SC::Sacks];
    }
    return p;
}

} // namespace

void ShowGameSummary(Game& g) {
    if (!g.screen.StatsOutput) return;
    StatsSurface& out = *g.screen.StatsOutput;
    out.DrawText(0, 0, "Game Summary");
    out.DrawText(0, 1, "No.");
    out.DrawText(5, 1, "Team");
    out.DrawText(18, 1, "Q");
    out.DrawText(21, 1, "Time");
    out.DrawText(26, 1, "Play");

    // The log holds 35 rows; a count beyond them is never followed.
    const int plays = std::clamp(g.state.ScoringPlays, 0, ScoringLogRows);
    for (int i = 1; i <= plays; ++i) {
        const auto& row = g.state.ScoringLog[i];
        const int line = i + 1;
        out.DrawText(0, line, NumberForm(static_cast<long long>(i)));
        out.DrawText(5, line, row[2]);
        out.DrawText(18, line, row[3]);
        // Column 4 holds the time as a number in text; a row whose time cannot be read is timed as
        // 0.
        out.DrawText(21, line, TimeForm(LogNumber(row[4])));
        out.DrawText(26, line, ScoringPlayText(row));
    }

    // Both sides are summed once, before any panel line is written, and each line reads the stored
    // totals.
    const SidePanel visitors = PanelOf(g, TeamSide::Visitors);
    const SidePanel home = PanelOf(g, TeamSide::Home);
    out.DrawText(60, 0, g.team[TeamSide::Visitors].Name);
    out.DrawText(90, 0, g.team[TeamSide::Home].Name);
    auto panelLine = [&](int line, const char* label, const std::string& v, const std::string& h) {
        out.DrawText(60, line, v);
        out.DrawText(70, line, label);
        out.DrawText(90, line, h);
    };
    // value is called once for each side, so one lambda fills both figures of a line.
    auto both = [&](int line, const char* label, auto value) {
        panelLine(line, label, NumberForm(value(TeamSide::Visitors)),
                  NumberForm(value(TeamSide::Home)));
    };
    auto tally = [&](int side) -> const TeamTally& { return g.tally[side]; };
    auto panel = [&](int side) -> const SidePanel& {
        return side == TeamSide::Visitors ? visitors : home;
    };
    using LL = long long;
    both(1, "FD Rushing", [&](int s) { return LL{tally(s).FirstDownsRushing}; });
    both(2, "FD Passing", [&](int s) { return LL{tally(s).FirstDownsPassing}; });
    both(3, "FD by Penalty", [&](int s) { return LL{tally(s).FirstDownsPenalty}; });
    // The sum starts from a long long, so the three int counts are added as long long and cannot
    // overflow int.
    both(4, "Total FD", [&](int s) {
        return LL{tally(s).FirstDownsRushing} + tally(s).FirstDownsPassing +
               tally(s).FirstDownsPenalty;
    });
    both(5, "Penalties", [&](int s) { return LL{tally(s).Penalties}; });
    both(6, "Penalty Yds", [&](int s) { return LL{tally(s).PenaltyYards}; });
    both(7, "Rushing Yds", [&](int s) { return panel(s).rushingYards; });
    both(8, "Passing Yds", [&](int s) { return panel(s).passingYards; });
    both(9, "Total Yds", [&](int s) { return panel(s).rushingYards + panel(s).passingYards; });
    // A side's sacks allowed are the sacks made by the other side's players, so OtherSide swaps
    // the side before the panel is read.
    both(10, "Sacks Allowed", [&](int s) { return panel(OtherSide(s)).sacks; });
    // Possession is written in time form, not as a number, so it goes straight to panelLine and
    // not through both.
    panelLine(11, "Time of Posession", TimeForm(tally(TeamSide::Visitors).PossessionSeconds),
              TimeForm(tally(TeamSide::Home).PossessionSeconds));
}
