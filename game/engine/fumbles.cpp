// Fumbles of scrimmage play: carrier fumbles and their recovery, and fumbled snaps.

#include "game/engine/fumbles.h"
#include "common/numbers.h"
#include "game/engine/ball.h"
#include "game/engine/clock.h"
#include "game/engine/converts.h"
#include "game/engine/field.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/pass_gain.h"
#include "game/engine/pass_rush.h"
#include "game/engine/passing_support.h"
#include "game/engine/period_ends.h"
#include "game/engine/rushing_stats.h"
#include "game/engine/scoreboard.h"
#include "game/engine/scoring_log.h"
#include "game/engine/turnover_returns.h"
#include "game/engine/window_ops.h"

#include <algorithm>
#include <string>

namespace {

// How the twin fumble procedures differ, beyond the direction of the field.
struct FumbleTexts {
    const char* offenseRecovers;
    const char* defenseRecovers;
    bool homeFumbled;
};

void OffenseRecovers(Game& g, const FumbleTexts& texts) {
    GameState& s = g.state;
    PlayResult& r = g.result;
    GameTeam& offense = g.offense();
    SideInGame& offenseFigures = g.offenseInGame();
    r.Recoverer = offense.Lineup.at(g.rng.Roll(LineupSlots), offense.OffFormation, Unit::Offense);
    AddStat(offenseFigures, g.call.SelectedPlayer, SC::Fumbles, 1);
    AddStat(offenseFigures, r.Recoverer, SC::FumbleReturns, 1);
    Announce(g, texts.offenseRecovers + FullName(offense.Players.at(r.Recoverer)));
    if (IsRunCode(g.call.PlayCode))
        RecordRushStats(g);
    else
        RecordPassStats(g);
    MoveBallByGain(g);
    if (r.FirstDownFlag == 1) {
        s.Down = 1;
        ComputeYardsToGoal(g);
        SetFirstDownDistance(g);
    } else if (CheckSafety(g)) {
        return; // recovered behind the own goal line
    } else {
        // The yards gained before the fumble count toward the next down.
        s.YardsToGo -= r.Gain;
        AdvanceDown(g);
        ComputeYardsToGoal(g);
    }
    RefreshScoreboard(g);
}

void DefenseScores(Game& g, const FumbleTexts& texts) {
    GameState& s = g.state;
    PlayResult& r = g.result;
    const int side = s.Possession;
    GameTeam& team = g.team[side];
    SideInGame& teamFigures = g.side[side];
    Announce(g, "Touchdown!");
    s.Score[side] += TouchdownPoints;
    AddScoringLogRow(g, ScoringType::FumbleReturnTouchdown, side, r.ReturnYards,
                     team.Players.at(r.Recoverer).text(PT::LastName));
    RefreshScoreboard(g);
    AddStat(teamFigures, r.Recoverer, SC::FumbleReturnTouchdowns, 1);
    r.TouchdownFlag = 1;
    g.call.PlayCode = PlayCode::Kick;
    g.call.KickType = KickType::Convert;
    // The ball goes to the scorer's kickoff spot before the try: a computer's convert that
    // starts overtime plays its kickoff inside the try, and that return's spot must stand.
    s.BallPosition = OwnYardLine(side, g.options.KickoffYardLine);
    FinishKick(g, TryConvert(g, side));
    RefreshScoreboard(g);
    if (texts.homeFumbled) {
        RefreshScoreboard(g);
        g.call.PlayCode = PlayCode::Kick;
        g.call.KickType = KickType::Kickoff;
    }
}

void DefenseRecovers(Game& g, const FumbleTexts& texts) {
    GameState& s = g.state;
    PlayResult& r = g.result;
    const int fumbled = s.Possession;
    const int recovering = OtherSide(fumbled);
    SideInGame& offenseFigures = g.side[fumbled];
    GameTeam& defense = g.team[recovering];
    SideInGame& defenseFigures = g.side[recovering];
    AddStat(offenseFigures, g.call.SelectedPlayer, SC::Fumbles, 1);
    r.Recoverer = defense.Lineup.at(g.rng.Roll(LineupSlots), defense.DefFormation, Unit::Defense);
    const PlayerRecord& recoverer = defense.Players.at(r.Recoverer);
    std::string message = texts.defenseRecovers + recoverer.text(PT::LastName);

    r.ChartColumn = recoverer.num(PF::FumbleReturnColumn);
    r.ChartRoll = static_cast<float>(g.rng.Roll(10));
    r.ReturnYards = turnovers::ReturnYardsFromChart(g);
    // Measured from the line of scrimmage: at most one yard into the end zone.
    const int toGoal = texts.homeFumbled ? Field::HomeGoalLine - s.BallPosition : s.BallPosition;
    if (r.ReturnYards > toGoal) r.ReturnYards = toGoal + 1;
    r.ReturnYards = turnovers::CapByLongest(r.ReturnYards, recoverer.num(PF::FumbleReturnLong));

    ChangePossession(g);
    message += "...return of " + std::to_string(r.ReturnYards) + " yards";
    AddStat(defenseFigures, r.Recoverer, SC::FumbleReturns, 1);
    AddStat(defenseFigures, r.Recoverer, SC::FumbleReturnYards, r.ReturnYards);
    AddStat(defenseFigures, r.Recoverer, SC::FumbleReturnLong, r.ReturnYards);

    // The return runs from the spot of the fumble.
    const int spot = texts.homeFumbled ? s.BallPosition - r.Gain + r.ReturnYards
                                       : s.BallPosition + r.Gain - r.ReturnYards;
    s.BallPosition = spot;
    RefreshScoreboard(g);
    AnnounceNoBreak(g, message); // continues the line of the fumble

    const bool inEndZone =
        texts.homeFumbled ? spot > Field::HomeGoalLine : spot < Field::VisitorsGoalLine;
    if (inEndZone) {
        DefenseScores(g, texts);
        return;
    }
    s.Down = 1;
    // The ball is not left on a goal line or beyond it between plays.
    s.BallPosition = std::clamp(s.BallPosition, Field::FirstSpot, Field::LastSpot);
    ComputeYardsToGoal(g);
    SetFirstDownDistance(g);
    RefreshScoreboard(g);
    if (texts.homeFumbled && !g.ComputerPlaysAlone(s.Possession)) {
        // After a home fumble the options frame stays in sight, unusable.
        HideDefensePanel(g);
        ShowOffensePanel(g);
        EnablePlayButtons(g);
        DisableOptionsFrame(g);
    } else {
        ApplyPanelRule(g);
    }
}

void ResolveFumble(Game& g, const FumbleTexts& texts) {
    if (g.rng.R() > 0.8f)
        OffenseRecovers(g, texts);
    else
        DefenseRecovers(g, texts);
}

} // namespace

void CheckCarrierFumble(Game& g) {
    const float rate = g.offense().Players.at(g.call.SelectedPlayer).num(PF::FumbleRate);
    // A carrier who never fumbles does not on a draw of exactly 0 either.
    if (g.rng.R() <= rate && rate > 0.0f) g.result.FumbleFlag = 1;
}

void ResolveVisitorsFumble(Game& g) {
    ResolveFumble(g, {"Fumble recovered for offense by ", "  Recovered by defence...", false});
}

void ResolveHomeFumble(Game& g) {
    ResolveFumble(g, {"Recovered for the offence by ", "  Recovered by the defence...", true});
}

void CheckSnapFumble(Game& g) {
    const GameTeam& offense = g.offense();
    float p = passing::Quarterback(offense).num(PF::FumbleRate) * 0.4f;
    if (g.offenseInGame().Shotgun == 1) p *= 1.1f;
    if (p == 0.0f) p = 0.005f;
    if (p > 0.02f) p = 0.02f;
    if (g.rng.R() < p) g.result.SnapFumble = 1;
}

void ResolveSnapFumble(Game& g) {
    GameState& s = g.state;
    PlayResult& r = g.result;
    std::string message = "There is a fumble on the snap.";
    AddStat(g.offenseInGame(), passing::QuarterbackRow(g.offense()), SC::Fumbles, 1);
    if (g.rng.R() <= 0.3f) {
        message += "  Recovered by the offense.";
        GameTeam& offense = g.offense();
        SideInGame& offenseFigures = g.offenseInGame();
        r.Recoverer =
            offense.Lineup.at(g.rng.Roll(LineupSlots), offense.OffFormation, Unit::Offense);
        AddStat(offenseFigures, r.Recoverer, SC::FumbleReturns, 1);
        AnnounceNoBreak(g, message);
        AdvanceDown(g); // the down is spent; after third down the ball goes over
    } else {
        message += "  Recovered by the defense.  ";
        const int slot = g.rng.Roll(7);
        ChangePossession(g);
        GameTeam& recovering = g.offense();
        SideInGame& recoveringFigures = g.offenseInGame();
        r.Recoverer = recovering.Lineup.at(slot, recovering.DefFormation, Unit::Defense);
        AddStat(recoveringFigures, r.Recoverer, SC::FumbleReturns, 1);
        message += FullName(recovering.Players.at(r.Recoverer)) + " comes up with the ball.";
        AnnounceNoBreak(g, message);
        s.Down = 1;
        ComputeYardsToGoal(g);
        SetFirstDownDistance(g);
    }
    RunGameClock(g);
    RefreshScoreboard(g);
    ApplyPanelRule(g);
    HandleEndOfPeriod(g);
}
