// Punts, punt returns and the returns of missed field goals.

#include "game/engine/punts.h"
#include "common/numbers.h"
#include "game/engine/ball.h"
#include "game/engine/clock.h"
#include "game/engine/converts.h"
#include "game/engine/field.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/passing_support.h"
#include "game/engine/penalty_enforcement.h"
#include "game/engine/period_ends.h"
#include "game/engine/scoreboard.h"
#include "game/engine/singles.h"
#include "game/engine/special_teams.h"
#include "game/engine/window_ops.h"

namespace {

// True only for a spot past either end line, outside the field altogether.
bool BeyondEndZone(int spot) {
    return spot < Field::VisitorsEndLine || spot > Field::HomeEndLine;
}

// Also true past the end lines, so Punt must test BeyondEndZone first.
bool InEndZone(int spot) {
    return !Field::BetweenGoalLines(spot);
}

// The returner is tackled in his own end zone: a single for the kicking side, credited to its
// punter or, on a missed field goal, to its field-goal kicker.
void ReturnEndsInSingle(Game& g, int receiving) {
    GameState& s = g.state;
    // The kicking side is always the one opposite the returners, whether this was a punt or a
    // missed field goal.
    const int kicking = OtherSide(receiving);
    const bool missedFieldGoal = g.call.KickType == KickType::FieldGoal;
    GameTeam& kickers = g.team[kicking];
    SideInGame& kickersFigures = g.side[kicking];
    s.Score[kicking] += 1;
    const int kicker =
        SpecialistRow(kickers, missedFieldGoal ? Specialist::FieldGoalKicker : Specialist::Punter);
    AddStat(kickersFigures, kicker, missedFieldGoal ? SC::FieldGoalSingles : SC::PuntSingles, 1);
    Announce(g, std::string(receiving == TeamSide::Home ? " " : "") +
                    "Tackled in the Endzone for a single point");
    if (missedFieldGoal)
        AddScoringLogRow(g, ScoringType::MissedFieldGoalSingle, kicking,
                         g.kick.MissedFieldGoalLength, LastName(kickers, kicker));
    else
        AddScoringLogRow(g, ScoringType::PuntSingle, kicking, 0, LastName(kickers, kicker));

    FirstAndTenAt(g, SingleRestartSpot(g, receiving, missedFieldGoal));
    RefreshScoreboard(g);
    ApplyPanelRule(g, receiving == TeamSide::Home, true);
    // The play may have run the period out, so the check comes last, after the restart spot and
    // the scoreboard are set.
    HandleEndOfPeriod(g);
}

void ReturnEndsInTouchdown(Game& g, int receiving, int returner) {
    GameState& s = g.state;
    const bool missedFieldGoal = g.call.KickType == KickType::FieldGoal;
    GameTeam& returners = g.team[receiving];
    SideInGame& returnersFigures = g.side[receiving];
    Announce(g, "Touchdown!!");
    s.Score[receiving] += TouchdownPoints;
    AddStat(returnersFigures, returner,
            missedFieldGoal ? SC::MissedFieldGoalReturnTouchdowns : SC::PuntReturnTouchdowns, 1);
    AddScoringLogRow(g, ScoringType::PuntReturnTouchdown, receiving, g.result.Gain,
                     LastName(returners, returner));
    RefreshScoreboard(g);
    // The convert reports what end-of-period work is left, and FinishKick does it at once, so this
    // call must remain the last step of the return.
    FinishKick(g, AwaitConvert(g));
}

} // namespace

// Both flags are cleared even when the computer does not have the ball; in that case nothing is
// punted here.
void PuntByComputer(Game& g) {
    g.result.TouchdownFlag = 0;
    g.call.AngledPunt = 0;
    if (!g.IsComputerSide(g.state.Possession)) return;
    // Both draws are always made: nine punts in ten are angled from 45 yards out or closer,
    // about one in three from farther out.
    const int toGoal = g.state.YardsToGoal;
    const float x = g.rng.R();
    if (x > 0.1f && toGoal <= 45) g.call.AngledPunt = 1;
    const float y = g.rng.R();
    if (y > 0.65f && toGoal >= 46) g.call.AngledPunt = 1;
    Punt(g);
}

void Punt(Game& g) {
    GameState& s = g.state;
    // If overtime is already over, the game ends and no punt is made.
    if (EndGameIfOvertimeOver(g)) return;
    BeginSnap(g);
    // PlayCode::Kick also makes EndScrimmageSnap skip its end-of-period check.
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::Punt;
    g.kick.SingleSource = SingleSource::Punt;
    RunGameClock(g);
    HideOptions(g);
    // The snap copies and ReceivingTeam are taken here because ChangePossession below flips
    // s.Possession.
    g.snap.Possession = s.Possession;
    g.snap.BallPosition = s.BallPosition;
    g.kick.ReceivingTeam = OtherSide(s.Possession);

    ComputePuntDistance(g);
    AnnouncePunt(g);
    RecordPuntStats(g);
    // From here on, s.Possession is the receiving side. AngledPuntNoReturn and SettleKickInEndZone
    // read it that way, so the change must come before them.
    ChangePossession(g);

    // A ball past the end line is a single at once, with no return or choice.
    if (BeyondEndZone(s.BallPosition)) {
        PuntThroughEndZoneSingle(g);
        HandleEndOfPeriod(g);
        return;
    }
    // A ball landing between the goal lines is always returned, or is left unreturned if the punt
    // was angled.
    if (!InEndZone(s.BallPosition)) {
        ReturnPunt(g);
        return;
    }
    // The only case left is a ball that comes down inside an end zone.
    SettleKickInEndZone(g);
}

void ComputePuntDistance(Game& g) {
    const GameTeam& punting = g.team[g.state.Possession];
    const int punter = SpecialistRow(punting, Specialist::Punter);
    g.result.ChartRoll = static_cast<float>(g.rng.Roll(10));
    int gain = KickChartYards(g, punting, punter, PF::PuntColumn);
    // An angled punt loses 1 to 8 chart yards, and a straight one gains a few. The single draw r
    // serves both tests, so a shank and a boost never happen on the same punt.
    if (g.call.AngledPunt == 1)
        gain -= g.rng.Roll(8);
    else
        gain += g.rng.Roll(4);
    const float r = g.rng.R();
    if (r < 0.03f) gain -= g.rng.Roll(10); // a shank
    if (r > 0.97f) gain += g.rng.Roll(10);
    // An empty punter's place kicks no yards at all.
    g.result.Gain = punter == 0 ? 0 : gain;
}

void AnnouncePunt(Game& g) {
    GameState& s = g.state;
    const GameTeam& punting = g.team[s.Possession];
    const int punter = SpecialistRow(punting, Specialist::Punter);
    if (TextWanted(g))
        AnnounceNoBreak(g, std::to_string(g.result.Gain) + " yard punt by " +
                               FullName(punting, punter));
    MoveBallFor(g, s.Possession, g.result.Gain);
    if (InEndZone(s.BallPosition)) {
        // The depth is measured past the goal line the ball crossed. For example, a ball at -7 on
        // the visitors' side reads "7 yds deep".
        const int depth = s.BallPosition < Field::VisitorsGoalLine
                              ? -s.BallPosition
                              : s.BallPosition - Field::HomeGoalLine;
        if (TextWanted(g))
            AnnounceNoBreak(g, "... Ball comes down " + std::to_string(depth) +
                                   " yds deep in the endzone. ");
    }
    // The landing spot is recorded before any return moves the ball.
    g.kick.PuntLanding = s.BallPosition;
    RefreshScoreboard(g);
}

void RecordPuntStats(Game& g) {
    GameTeam& punting = g.team[g.state.Possession];
    SideInGame& puntingFigures = g.side[g.state.Possession];
    const int punter = SpecialistRow(punting, Specialist::Punter);
    AddStat(puntingFigures, punter, SC::Punts, 1);
    AddStat(puntingFigures, punter, SC::PuntYards, g.result.Gain);
    AddStat(puntingFigures, punter, SC::PuntLong, g.result.Gain);
}

void ReturnPunt(Game& g) {
    GameState& s = g.state;
    // SettleKickInEndZone can also reach this method. An angled punt down in the end zone that the
    // computer chooses to return therefore ends as a single in AngledPuntNoReturn.
    if (g.call.AngledPunt == 1) {
        AngledPuntNoReturn(g);
        return;
    }
    const int receiving = g.kick.ReceivingTeam;
    const int kicking = OtherSide(receiving);
    // A missed field goal comes through this method too, told apart by its KickType, which changes
    // the extra yards, the stats and the single's credit.
    const bool missedFieldGoal = g.call.KickType == KickType::FieldGoal;
    GameTeam& returners = g.team[receiving];
    SideInGame& returnersFigures = g.side[receiving];
    g.result.ChartRoll = static_cast<float>(g.rng.Roll(10));

    const int returner = PickReturner(g, returners, Specialist::PuntReturner1,
                                      Specialist::PuntReturner2, PF::PuntReturns, 18.0f);
    if (TextWanted(g)) Announce(g, "Fielded by " + FullName(returners, returner));

    const float longest = RosterPlayer(returners, returner).num(PF::PuntReturnLong);
    int gain = KickChartYards(g, returners, returner, PF::PuntReturnColumn);
    // A missed field goal is fielded with room to run: 5 or 6 yards more.
    if (missedFieldGoal) gain = NearestEven(static_cast<float>(gain) + 5.0f + g.rng.R());
    // The return is capped at the returner's longest. One time in fifty it is set to exactly that
    // longest, even when the chart gave less.
    if (static_cast<float>(gain) > longest) gain = passing::Whole(longest);
    if (g.rng.R() > 0.98f) gain = passing::Whole(longest);
    // As with the punter, an empty returner place gains nothing. The caps above are applied first.
    g.result.Gain = returner == 0 ? 0 : gain;
    if (TextWanted(g)) AnnounceNoBreak(g, " for a return of " + std::to_string(g.result.Gain));

    if (missedFieldGoal) {
        AddStat(returnersFigures, returner, SC::MissedFieldGoalReturns, 1);
        AddStat(returnersFigures, returner, SC::MissedFieldGoalReturnYards, g.result.Gain);
        AddStat(returnersFigures, returner, SC::MissedFieldGoalReturnLong, g.result.Gain);
    } else {
        AddStat(returnersFigures, returner, SC::PuntReturns, 1);
        AddStat(returnersFigures, returner, SC::PuntReturnYards, g.result.Gain);
        AddStat(returnersFigures, returner, SC::PuntReturnLong, g.result.Gain);
    }

    // The tackle is told before the ball moves, also when the return then scores.
    const int tackler = PickPuntTackler(g, kicking);
    // Seven times in ten the tackler is credited with a special-teams tackle. Otherwise the
    // returner goes out of bounds and no tackle is counted.
    if (g.rng.R() < 0.7f) {
        if (TextWanted(g)) Announce(g, "Tackled by " + FullName(g.team[kicking], tackler));
        AddStat(g.side[kicking], tackler, SC::SpecialTeamsTackles, 1);
    } else if (TextWanted(g)) {
        Announce(g, "He is forced out of bounds by " + FullName(g.team[kicking], tackler));
    }
    // The ball moves only after the stats and the tackle are recorded, so a return that then
    // scores or ends in a single keeps those entries.
    MoveBallFor(g, receiving, g.result.Gain);

    const ReturnEnd end = WhereReturnEnded(s.BallPosition, receiving);
    const bool inOwnEndZone = end == ReturnEnd::OwnEndZone;
    const bool touchdown = end == ReturnEnd::Touchdown;
    // A short return from deep in the end zone ends here as a single for the kicking side.
    if (inOwnEndZone) {
        ReturnEndsInSingle(g, receiving);
        return;
    }
    if (touchdown) {
        ReturnEndsInTouchdown(g, receiving, returner);
        return;
    }
    s.BallPosition = Field::OffTheGoalLine(s.BallPosition);
    ShowPlayResult(g);
    // The receiving side starts a new series at first down wherever the return ended.
    s.Down = 1;
    ComputeYardsToGoal(g);
    SetFirstDownDistance(g);
    RefreshScoreboard(g);
    ApplyPanelRule(g, true, true);
    // The return-penalty check runs only on an ordinary return; a single or a touchdown has
    // already returned above.
    CheckReturnPenalty(g);
    HandleEndOfPeriod(g);
}

void AngledPuntNoReturn(Game& g) {
    GameState& s = g.state;
    AnnounceNoBreak(g, "  No return.");
    if (InEndZone(s.BallPosition)) {
        // Downed in the end zone: a single for the punting side.
        const int punting = OtherSide(s.Possession);
        const int punter = SpecialistRow(g.team[punting], Specialist::Punter);
        AnnounceNoBreak(g, "...single point");
        s.Score[punting] += 1;
        AddStat(g.side[punting], punter, SC::PuntSingles, 1);
        AddScoringLogRow(g, ScoringType::PuntSingle, punting, 0, LastName(g.team[punting], punter));
        // After the single, the receiving side restarts at its own 25-yard line.
        s.BallPosition = OwnYardLineSpot(s.Possession, 25);
        ComputeYardsToGoal(g);
        RefreshScoreboard(g);
    }
    s.BallPosition = Field::OffTheGoalLine(s.BallPosition);
    // The ball may have moved off a goal line: measure again from where it now lies.
    ComputeYardsToGoal(g);
    RefreshScoreboard(g);
    g.call.AngledPunt = 0;
    // The panel is shown only if the end-of-period check started nothing.
    if (!HandleEndOfPeriod(g)) ApplyPanelRule(g, false, true);
}

void SettleKickInEndZone(Game& g) {
    // After ChangePossession, the receiving side makes this choice, not the punting side.
    if (!g.IsComputerSide(g.state.Possession)) {
        AskConcedeOrReturn(g); // the answer comes through the OK button
        return;
    }
    // DecideConcedeSingle leaves its answer in kick.ConcedeSingle: 1 concedes the single, and any
    // other value returns the kick.
    DecideConcedeSingle(g);
    if (g.kick.ConcedeSingle == 1)
        ConcedeSingle(g);
    else
        ReturnPunt(g);
}
