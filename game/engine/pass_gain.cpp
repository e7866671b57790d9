// What a pass gains, what it counts in the statistics, and the touchdowns it scores.

#include "game/engine/pass_gain.h"
#include "common/numbers.h"
#include "game/engine/ball.h"
#include "game/engine/converts.h"
#include "game/engine/game.h"
#include "game/engine/interception_returns.h"
#include "game/engine/messages.h"
#include "game/engine/pass_rush.h"
#include "game/engine/passing_support.h"
#include "game/engine/period_ends.h"
#include "game/engine/scoreboard.h"
#include "game/engine/scoring_log.h"
#include "game/engine/window_ops.h"

namespace {

// The receiver's chart column for the pass thrown.
float ReceiverColumn(const PlayerRecord& receiver, int code) {
    // Both Screen codes and Option read ScreenColumn; every code not listed, the streaks included,
    // falls to StreakColumn.
    switch (code) {
    case PlayCode::Screen1:
    case PlayCode::Screen2:
    case PlayCode::Option:
        return receiver.num(PF::ScreenColumn);
    case PlayCode::Dump1:
    case PlayCode::Dump2:
        return receiver.num(PF::DumpColumn);
    case PlayCode::Hook:
        return receiver.num(PF::HookColumn);
    case PlayCode::Out1:
    case PlayCode::Out2:
        return receiver.num(PF::OutColumn);
    case PlayCode::Post1:
    case PlayCode::Post2:
        return receiver.num(PF::PostColumn);
    case PlayCode::Flag1:
    case PlayCode::Flag2:
        return receiver.num(PF::FlagColumn);
    default:
        return receiver.num(PF::StreakColumn);
    }
}

} // namespace

// Gain of a completed pass: chart yards from the receiver's column and a Roll(10), raised by
// floors for each pattern, by blitz and zone bonuses and by a half-chance match-up bonus, then
// capped at the receiver's longest reception and at one yard past YardsToGoal.
void ComputePassGain(Game& g) {
    PlayResult& r = g.result;
    const int code = g.call.PlayCode;
    const PlayerRecord& receiver = g.offense().Players.at(g.call.SelectedPlayer);
    r.ChartColumn = ReceiverColumn(receiver, code);
    // The column and the roll are both stored in the result before passing::ChartYards, which is
    // handed only the game.
    g.window->SetColumnLabel(r.ChartColumn);
    r.ChartRoll = static_cast<float>(g.rng.Roll(10));
    int gain = passing::ChartYards(g);

    // Floors: a hook gains at least 8 and an out at least 6; a code from Post1 through Flag2 below
    // 20 is raised to 20 plus a Roll(2), not just to 20.
    if (code == PlayCode::Hook && gain < 8) gain = 8;
    if (IsOutPassCode(code) && gain < 6) gain = 6;
    if (PlayCodeIn(code, PlayCode::Post1, PlayCode::Flag2) && gain < 20) gain = 20 + g.rng.Roll(2);

    const int blitz = g.call.Blitz;
    // Against a blitz, screens add Roll(10)+3 and codes from Hook through Option add Roll(10) plus
    // twice the blitz, e.g. blitz 3 adds Roll(10)+6.
    if (blitz > 0) {
        if (PlayCodeIn(code, PlayCode::Screen1, PlayCode::Screen2)) gain += g.rng.Roll(10) + 3;
        if (PlayCodeIn(code, PlayCode::Hook, PlayCode::Option)) gain += g.rng.Roll(10) + 2 * blitz;
    }
    // The R() draw is made only for a zone defence and a code from Hook through Option, because &&
    // stops early; reordering the test changes every later draw.
    if (g.defenseInGame().Coverage == Coverage::Zone &&
        PlayCodeIn(code, PlayCode::Hook, PlayCode::Option) && g.rng.R() > 0.93f)
        gain += 15;
    // Half the time the match-up adds a third of itself rounded by NearestEven, e.g. Matchup 7
    // gives 7/3 = 2.33, so 2 yards; a negative match-up takes yards away.
    if (g.rng.R() > 0.5f) gain += NearestEven(r.Matchup / 3.0);

    // The caps run in order: no more than the longest reception, then a 2% chance (R() > 0.98) of
    // exactly that longest, and last no more than YardsToGoal + 1.
    const float longest = receiver.num(PF::ReceptionLong);
    if (static_cast<float>(gain) > longest) gain = passing::Whole(longest);
    if (g.rng.R() > 0.98f) gain = passing::Whole(longest); // he breaks away for his longest
    if (gain > g.state.YardsToGoal) gain = g.state.YardsToGoal + 1;
    r.Gain = gain;
}

// Credits the side in snap.Possession as the thrower and the other side as the defence, which lets
// FinishPassAfterDeclinedPenalty call it after ChangePossession on an interception.
void RecordPassStats(Game& g) {
    const PlayResult& r = g.result;
    const int throwing = g.snap.Possession;
    GameTeam& offense = g.team[throwing];
    SideInGame& offenseFigures = g.side[throwing];
    SideInGame& defenseFigures = g.side[OtherSide(throwing)];
    const int passer = passing::QuarterbackRow(offense);
    const int receiver = g.call.SelectedPlayer;
    const int defender = r.CoveringDefender;
    switch (r.PassOutcome) {
    case PassOutcome::Complete:
        AddStat(offenseFigures, passer, SC::PassAttempts, 1);
        AddStat(offenseFigures, passer, SC::PassCompletions, 1);
        AddStat(offenseFigures, passer, SC::PassingYards, r.Gain);
        AddStat(offenseFigures, receiver, SC::Catches, 1);
        AddStat(offenseFigures, receiver, SC::ReceivingYards, r.Gain);
        AddStat(offenseFigures, receiver, SC::ReceptionLong, r.Gain);
        // The covering defender gets a tackle only when the catch did not score.
        if (r.TouchdownFlag == 0) AddStat(defenseFigures, defender, SC::Tackles, 1);
        break;
    case PassOutcome::Intercepted:
        AddStat(offenseFigures, passer, SC::PassAttempts, 1);
        AddStat(offenseFigures, passer, SC::InterceptionsThrown, 1);
        AddStat(defenseFigures, defender, SC::Interceptions, 1);
        AddStat(defenseFigures, defender, SC::InterceptionReturnYards, r.ReturnYards);
        // The return yards go to both the return total and the return-long column.
        AddStat(defenseFigures, defender, SC::InterceptionReturnLong, r.ReturnYards);
        break;
    case PassOutcome::Incomplete:
        AddStat(offenseFigures, passer, SC::PassAttempts, 1);
        break;
    // A sack or any other outcome adds nothing here.
    default:
        break;
    }
}

// Logs the touchdown with the gain as its length, receiver's name before the passer's, adds
// TouchdownPoints and each player's touchdown, and refreshes the scoreboard before the convert;
// FinishKick takes TryConvert's result.
void ScorePassingTouchdown(Game& g) {
    GameState& s = g.state;
    const int side = s.Possession;
    GameTeam& team = g.team[side];
    SideInGame& teamFigures = g.side[side];
    const int passer = passing::QuarterbackRow(team);
    const int receiver = g.call.SelectedPlayer;
    AddScoringLogRow(g, ScoringType::PassingTouchdown, side, g.result.Gain,
                     team.Players.at(receiver).text(PT::LastName),
                     team.Players.at(passer).text(PT::LastName));
    s.Score[side] += TouchdownPoints;
    AddStat(teamFigures, passer, SC::PassTouchdowns, 1);
    AddStat(teamFigures, receiver, SC::ReceivingTouchdowns, 1);
    RefreshScoreboard(g);
    FinishKick(g, TryConvert(g, side));
}

void FinishPassAfterDeclinedPenalty(Game& g) {
    GameState& s = g.state;
    const PlayResult& r = g.result;
    const bool complete = r.PassOutcome == PassOutcome::Complete;
    // Completions and incompletions are counted before the ball moves; an interception is counted
    // only after the return below, so RecordPassStats reads the return's yards.
    if (r.PassOutcome != PassOutcome::Intercepted) RecordPassStats(g);
    MoveBallByGain(g);
    // Only an incompletion moves the down on here; a completion's down is settled below.
    if (r.PassOutcome == PassOutcome::Incomplete) AdvanceDown(g);
    if (complete && r.TouchdownFlag == 1) {
        // A touchdown also reached the line to gain: the touchdown is what is told.
        Announce(g, "Touchdown!");
        ScorePassingTouchdown(g);
    } else if (complete && r.FirstDownFlag == 1) {
        Announce(g, "Firstdown on the play.");
        g.tally[s.Possession].FirstDownsPassing += 1;
        s.Down = 1;
        SetFirstDownDistance(g);
        ComputeYardsToGoal(g);
    } else if (complete && !CheckSafety(g)) {
        s.YardsToGo -= r.Gain;
        AdvanceDown(g);
        ComputeYardsToGoal(g);
    }
    if (r.PassOutcome == PassOutcome::Intercepted) {
        ChangePossession(g);
        ReturnInterception(g);
        RecordPassStats(g);
    }
    RefreshScoreboard(g);
}
