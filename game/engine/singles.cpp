// Singles on punts and missed field goals, and the choice to concede one or bring the kick out.

#include "game/engine/singles.h"
#include "game/engine/ball.h"
#include "game/engine/field.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/period_ends.h"
#include "game/engine/scoreboard.h"
#include "game/engine/special_teams.h"
#include "game/engine/window_ops.h"

// The punting side is the one not in possession, since the receiving side holds the ball. It gets
// the point and its punter the PuntSingles figure, and the receiving side restarts first and ten
// at its own 25 (SingleRestartSpot with no missed field goal).
void PuntThroughEndZoneSingle(Game& g) {
    GameState& s = g.state;
    const int punting = OtherSide(s.Possession);
    GameTeam& kickers = g.team[punting];
    SideInGame& kickersFigures = g.side[punting];
    const int punter = SpecialistRow(kickers, Specialist::Punter);
    Announce(g, "Kicked through the endzone for a single point");
    s.Score[punting] += 1;
    AddStat(kickersFigures, punter, SC::PuntSingles, 1);
    AddScoringLogRow(g, ScoringType::PuntSingle, punting, 0, LastName(kickers, punter));
    FirstAndTenAt(g, SingleRestartSpot(g, s.Possession, false));
    RefreshScoreboard(g);
    g.call.AngledPunt = 0;
    ApplyPanelRule(g, false, true);
}

// Depth is how far the ball lies behind the receiving side's goal line, read from whichever end
// zone it is in (in the visitors' end zone it is the negated spot, so spot -7 gives 7). The single
// is conceded only when depth is over 5 and the game is not tied in the fourth quarter with
// QuarterSeconds above 450. So a depth of 7 in a late tie is run out.
void DecideConcedeSingle(Game& g) {
    const GameState& s = g.state;
    const int depth = s.BallPosition < Field::VisitorsGoalLine
                          ? -s.BallPosition
                          : s.BallPosition - Field::HomeGoalLine;
    const bool levelLate = s.Quarter == 4 && s.QuarterSeconds > 450 &&
                           s.Score[TeamSide::Visitors] == s.Score[TeamSide::Home];
    // A single gives the game away late in a tie; otherwise only a shallow kick is run out.
    g.kick.ConcedeSingle = !levelLate && depth > 5 ? 1 : 0;
}

void AskConcedeOrReturn(Game& g) {
    AnnounceNoBreak(g, "  Return punt or concede single point?");
    AskChoice(g, PendingChoice::ConcedeOrReturn);
}

// SingleSource picks the kicker, the log type, the stat column and the restart spot together. A
// missed field goal credits the field-goal kicker and restarts from the try or the own 35; a punt
// credits the punter and restarts at the own 25.
void ConcedeSingle(Game& g) {
    GameState& s = g.state;
    const int receiving = s.Possession;
    const int kicking = OtherSide(receiving);
    GameTeam& kickers = g.team[kicking];
    SideInGame& kickersFigures = g.side[kicking];
    const bool missedFieldGoal = g.kick.SingleSource == SingleSource::MissedFieldGoal;
    const int kicker =
        SpecialistRow(kickers, missedFieldGoal ? Specialist::FieldGoalKicker : Specialist::Punter);
    if (missedFieldGoal)
        AddScoringLogRow(g, ScoringType::MissedFieldGoalSingle, kicking,
                         g.kick.MissedFieldGoalLength, LastName(kickers, kicker));
    else
        AddScoringLogRow(g, ScoringType::PuntSingle, kicking, 0, LastName(kickers, kicker));
    AnnounceNoBreak(g, " Single Point Conceded.");
    s.Score[kicking] += 1;
    RefreshScoreboard(g);
    AddStat(kickersFigures, kicker, missedFieldGoal ? SC::FieldGoalSingles : SC::PuntSingles, 1);

    FirstAndTenAt(g, SingleRestartSpot(g, receiving, missedFieldGoal));
    RefreshScoreboard(g);
    g.call.AngledPunt = 0;
    // When HandleEndOfPeriod reports true, the period's end takes over and the panel rule and last
    // refresh are skipped.
    if (HandleEndOfPeriod(g)) return;
    ApplyPanelRule(g);
    RefreshScoreboard(g);
}
