/*
 * Writes per-game player statistics and the scoring log, and gives the points each scoring type is
 * worth. AddStat is the one path for writing a stat cell. AddScoringLogRow appends a text row
 * whose filled columns depend on the score type, through ColumnsOf. ScoringTypePoints does not
 * depend on the log.
 */
#include "game/engine/scoring_log.h"

#include "game/engine/game.h"
#include "game/engine/period_clock.h"

#include <string>

void AddStat(SideInGame& side, int row, int column, int value) {
    auto& cell = side.GameStats.at(row).at(column);
    // For example, a count cell of 12 given -3 becomes 9, while a longest cell holding 20 and
    // offered 15 stays at 20.
    if (row == 0 || column == 0) return;
    if (SC::IsLongestColumn(column)) {
        if (value > cell) cell = value;
    } else {
        cell += value;
    }
}

namespace {

// Which of columns 3..7 a score of this type fills (column 2, the team, always).
struct LogColumns {
    bool clock = true;   // 3 quarter, 4 seconds gone
    bool yards = true;   // 5
    bool scorer = true;  // 6
    bool passer = false; // 7
};

LogColumns ColumnsOf(int type) {
    switch (type) {
    case ScoringType::PassingTouchdown:
        return {true, true, true, true};
    case ScoringType::Convert:
    case ScoringType::PuntSingle:
    case ScoringType::KickoffSingle:
        return {true, false, true, false};
    case ScoringType::Safety:
        // A safety logs only its type and its team.
        return {false, false, false, false};
    case ScoringType::TwoPointConvert:
        return {true, false, false, false};
    default:
        // Every other type fills the quarter, seconds, yards and scorer, but not the passer.
        return {};
    }
}

} // namespace

bool AddScoringLogRow(Game& g, int type, int side, int yards, const std::string& scorer,
                      const std::string& passer) {
    auto& s = g.state;
    // ScoringPlays is raised before the row is written, so the rows used run from 1 to
    // ScoringLogRows and row 0 is never written.
    if (s.ScoringPlays < 0 || s.ScoringPlays >= ScoringLogRows) return false;
    ++s.ScoringPlays;
    auto& row = s.ScoringLog[s.ScoringPlays];
    const LogColumns c = ColumnsOf(type);
    // Columns a type does not use are written as empty strings, which clears anything the row held
    // before.
    row[1] = std::to_string(type);
    row[2] = g.team[side].Name;
    // A kick or run that ran the period out scores in the period its play began in.
    const PeriodClock at = ClockOfLastPlay(s);
    row[3] = c.clock ? std::to_string(at.quarter) : "";
    row[4] = c.clock ? std::to_string(at.seconds) : "";
    row[5] = c.yards ? std::to_string(yards) : "";
    row[6] = c.scorer ? scorer : "";
    row[7] = c.passer ? passer : "";
    return true;
}

int ScoringTypePoints(int type) {
    switch (type) {
    case ScoringType::RushingTouchdown:
    case ScoringType::PassingTouchdown:
    case ScoringType::InterceptionReturnTouchdown:
    case ScoringType::FumbleReturnTouchdown:
    case ScoringType::KickoffReturnTouchdown:
    case ScoringType::PuntReturnTouchdown:
        return TouchdownPoints;
    case ScoringType::FieldGoal:
        return 3;
    case ScoringType::Safety:
    case ScoringType::TwoPointConvert:
        return 2;
    default:
        return 1; // the convert and the three singles
    }
}
