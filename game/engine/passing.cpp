// The passing-play driver and the pass odds: the chances of a completion and an interception,
// step by step, and the draw between them.

#include "game/engine/passing.h"
#include "common/numbers.h"
#include "game/engine/ball.h"
#include "game/engine/clock.h"
#include "game/engine/fumbles.h"
#include "game/engine/game.h"
#include "game/engine/injuries.h"
#include "game/engine/interception_returns.h"
#include "game/engine/lineup_strength.h"
#include "game/engine/messages.h"
#include "game/engine/pass_gain.h"
#include "game/engine/pass_narration.h"
#include "game/engine/pass_rush.h"
#include "game/engine/passing_support.h"
#include "game/engine/penalty_draw.h"
#include "game/engine/penalty_enforcement.h"
#include "game/engine/period_ends.h"
#include "game/engine/running.h"
#include "game/engine/scoreboard.h"
#include "game/engine/scoring_log.h"
#include "game/engine/tacklers.h"
#include "game/engine/window_ops.h"

#include <string>

using passing::AddTo;

namespace {

// Caps and floors the completion chance.
void Bound(float& chance, float cap, float floor) {
    if (chance > cap) chance = cap;
    if (chance < floor) chance = floor;
}

PassCase ChoosePassCase(const Game& g) {
    const PlayResult& r = g.result;
    if (r.SackFlag == 1) return PassCase::Sack;
    if (r.QBForcedRun == 1) return PassCase::ForcedRun;
    if (g.penalty.PenaltyOnPlay == 1) return PassCase::Penalty;
    if (r.PassOutcome == PassOutcome::Intercepted) return PassCase::Interception;
    if (r.PassOutcome == PassOutcome::Complete && r.FumbleFlag == 1)
        return PassCase::CompleteFumble;
    if (r.PassOutcome == PassOutcome::Incomplete) return PassCase::Incomplete;
    if (r.TouchdownFlag == 1) return PassCase::Touchdown;
    if (r.FirstDownFlag == 1) return PassCase::FirstDown;
    return PassCase::Complete;
}

void FinishComplete(Game& g) {
    RunGameClock(g);
    RecordPassStats(g);
    MoveBallByGain(g);
    NarratePass(g); // told while the passing side still has the ball
    // A catch for a loss behind the passer's own goal line is a safety touch.
    if (CheckSafety(g)) return;
    g.state.YardsToGo -= g.result.Gain;
    AdvanceDown(g);
    ComputeYardsToGoal(g);
    RefreshScoreboard(g);
}

void FinishFirstDown(Game& g) {
    RunGameClock(g);
    RecordPassStats(g);
    MoveBallByGain(g);
    SetFirstDownDistance(g);
    g.state.Down = 1;
    g.tally[g.state.Possession].FirstDownsPassing += 1;
    ComputeYardsToGoal(g);
    NarratePass(g);
    Announce(g, "Firstdown on the play.");
    RefreshScoreboard(g);
}

void FinishTouchdown(Game& g) {
    RunGameClock(g);
    RecordPassStats(g);
    MoveBallByGain(g);
    NarratePass(g);
    RefreshScoreboard(g);
    Announce(g, "Touchdown!");
    ScorePassingTouchdown(g);
}

void FinishIncomplete(Game& g) {
    RunGameClock(g);
    RecordPassStats(g);
    NarratePass(g);
    AdvanceDown(g);
    RefreshScoreboard(g);
}

void FinishCompleteFumble(Game& g) {
    RunGameClock(g);
    NarratePass(g);
    Announce(g, "Fumble!");
    // The fumble step records the play and spots the ball.
    if (g.snap.Possession == TeamSide::Visitors)
        ResolveVisitorsFumble(g);
    else
        ResolveHomeFumble(g);
    RefreshScoreboard(g);
}

void FinishPenalty(Game& g) {
    RunGameClock(g);
    NarratePass(g);
    HandlePassPenalty(g); // statistics, ball and down wait for the decision
}

void FinishInterception(Game& g) {
    RunGameClock(g);
    NarratePass(g); // puts the ball where the pass was caught
    ChangePossession(g);
    ReturnInterception(g);
    RecordPassStats(g); // after the return, so that its yards are this return's
}

void FinishSack(Game& g) {
    g.result.PassOutcome = PassOutcome::Sacked; // the clock charges a sack's time
    // A flag drawn on the same play is neither told nor enforced; it must not hold the clock.
    g.penalty.PenaltyOnPlay = 0;
    // Nor does the pass drawn behind the sack count: a touchdown or first down it would have
    // made must not wait for a convert or skip the end of the period.
    g.result.TouchdownFlag = 0;
    g.result.FirstDownFlag = 0;
    RunGameClock(g);
    const bool safety = ResolveSack(g);
    ShowPlayResult(g);
    AddStat(g.side[OtherSide(g.snap.Possession)], g.result.PassRusher, SC::Sacks, 1);
    if (safety) return; // the restart decides down, distance and possession
    g.state.YardsToGo += g.result.SackLoss;
    AdvanceDown(g);
    RefreshScoreboard(g);
}

} // namespace

void PassPlay(Game& g) {
    GameState& s = g.state;
    PlayResult& r = g.result;
    if (EndGameIfOvertimeOver(g)) return;
    BeginSnap(g);
    g.snap.Possession = s.Possession;
    g.snap.Down = s.Down;
    g.snap.BallPosition = s.BallPosition;
    g.snap.YardsToGo = s.YardsToGo;
    ComputeYardsToGoal(g);
    g.snap.YardsToGoal = s.YardsToGoal;

    r.SnapFumble = 0;
    CheckSnapFumble(g);
    if (r.SnapFumble == 1) {
        ResolveSnapFumble(g);
        return;
    }

    r.FumbleFlag = 0;
    r.SackFlag = 0;
    r.FirstDownFlag = 0;
    r.TouchdownFlag = 0;
    r.Gain = 0;
    r.QBForcedRun = 0;
    r.ReturnYards = 0; // an interception not returned must not credit an earlier return

    ComputeLineupStrength(g);
    ComputeSackChance(g);
    if (r.QBForcedRun == 0) PickPassDefender(g);
    ResolvePassOutcome(g);
    g.window->SetOddsLabels(r.CompletionChance, r.InterceptionChance, r.SackChance);

    if (r.PassOutcome == PassOutcome::Complete) ComputePassGain(g);
    CheckTouchdownOrFirstDown(g);
    if (r.PassOutcome == PassOutcome::Complete && r.TouchdownFlag == 0) CheckCarrierFumble(g);
    DrawPenalty(g);

    r.PassCase = ChoosePassCase(g);
    switch (r.PassCase) {
    case PassCase::Complete:
        FinishComplete(g);
        break;
    case PassCase::FirstDown:
        FinishFirstDown(g);
        break;
    case PassCase::Touchdown:
        FinishTouchdown(g);
        break;
    case PassCase::Incomplete:
        FinishIncomplete(g);
        break;
    case PassCase::CompleteFumble:
        FinishCompleteFumble(g);
        break;
    case PassCase::Penalty:
        FinishPenalty(g);
        break;
    case PassCase::Interception:
        FinishInterception(g);
        break;
    case PassCase::Sack:
        FinishSack(g);
        break;
    case PassCase::ForcedRun:
        // The run is a snap of its own: odds, gain and flag drawn above are discarded, and
        // the run makes the end-of-period checks.
        g.penalty.PenaltyOnPlay = 0;
        // As on a sack: a run whose snap is fumbled must not leave the discarded pass's
        // touchdown (a convert to offer) or first down behind.
        r.TouchdownFlag = 0;
        r.FirstDownFlag = 0;
        RunPlay(g);
        CheckForInjury(g);
        return;
    }

    EndScrimmageSnap(g);
}

void SetQuarterbackOdds(Game& g) {
    const PlayerRecord& qb = passing::Quarterback(g.offense());
    g.result.CompletionChance = qb.num(PF::CompletionRate);
    g.result.InterceptionChance = qb.num(PF::InterceptionCutoff) - g.result.CompletionChance;
}

void AdjustOddsForPassType(Game& g) {
    float& cc = g.result.CompletionChance;
    const int code = g.call.PlayCode;
    const bool computer = g.IsComputerSide(g.state.Possession);
    // Deep passes cost the computer's weaker deep throwers more.
    auto deepClassCost = [&](float& chance) {
        if (!computer) return;
        if (g.call.DeepPassClass == 1) AddTo(chance, -0.1);
        if (g.call.DeepPassClass == 2) AddTo(chance, -0.05);
    };
    if (PlayCodeIn(code, PlayCode::Screen1, PlayCode::Dump2)) {
        AddTo(cc, 0.06);
        Bound(cc, 0.7f, 0.5f);
    } else if (PlayCodeIn(code, PlayCode::Hook, PlayCode::Out2)) {
        AddTo(cc, -0.02);
        Bound(cc, 0.65f, 0.45f);
    } else if (PlayCodeIn(code, PlayCode::Post1, PlayCode::Flag2)) {
        AddTo(cc, -0.1);
        deepClassCost(cc);
        Bound(cc, 0.55f, 0.25f);
    } else if (PlayCodeIn(code, PlayCode::Streak1, PlayCode::Streak2)) {
        AddTo(cc, -0.35);
        deepClassCost(cc);
        Bound(cc, 0.25f, 0.1f);
    } else if (code == PlayCode::Option) {
        AddTo(cc, 0.04);
        Bound(cc, 0.65f, 0.45f);
    }
}

void AdjustOddsForReceiver(Game& g) {
    const float rating = g.offense().Players.at(g.call.SelectedPlayer).num(PF::Rating1);
    float& cc = g.result.CompletionChance;
    if (rating == 5.0f) AddTo(cc, 0.02);
    if (rating == 4.0f) AddTo(cc, 0.01);
    if (rating == 2.0f) AddTo(cc, -0.01);
    if (rating == 1.0f) AddTo(cc, -0.02);
}

void AdjustOddsForRatingEdge(Game& g) {
    AddTo(g.result.CompletionChance, g.result.Matchup * 0.002);
}

namespace {

// Completion and interception changes by the number of blitzers 1..4.
struct BlitzChange {
    double completion;
    double interception;
};
constexpr BlitzChange ShortPassAgainstBlitz[5] = {
    {0, 0}, {0.01, -0.0025}, {0.02, -0.005}, {0.03, -0.0075}, {0.05, -0.01}};
constexpr BlitzChange LongerPassAgainstBlitz[5] = {
    {0, 0}, {-0.01, 0.0025}, {-0.03, 0.005}, {-0.05, 0.0075}, {-0.08, 0.01}};

void ApplyBlitz(Game& g, const BlitzChange (&table)[5]) {
    const int blitz = g.call.Blitz;
    if (blitz < 1 || blitz > 4) return;
    AddTo(g.result.CompletionChance, table[blitz].completion);
    AddTo(g.result.InterceptionChance, table[blitz].interception);
}

bool IsDefensiveBack(const std::string& position) {
    return position == "DH" || position == "CB" || position == "S";
}

} // namespace

void AdjustOddsForDefence(Game& g) {
    float& cc = g.result.CompletionChance;
    float& ic = g.result.InterceptionChance;
    const GameTeam& defense = g.defense();
    const int alignment = defense.DefFormation;
    const bool sixBacks = alignment == 2 || alignment == 4;
    const int code = g.call.PlayCode;
    const int call = g.call.DefensiveCall;
    const bool shortPass = PlayCodeIn(code, PlayCode::Screen1, PlayCode::Dump2);

    if (call == DefensiveCall::Pass && code >= PlayCode::Screen1) {
        AddTo(cc, -0.07);
        AddTo(ic, 0.003);
    }
    if (call == DefensiveCall::Prevent && IsDeepPassCode(code)) {
        AddTo(cc, -0.1);
        AddTo(ic, 0.02);
    }
    if (call == DefensiveCall::Run) {
        AddTo(cc, 0.03);
        AddTo(ic, -0.003);
    }
    if (shortPass) ApplyBlitz(g, ShortPassAgainstBlitz);
    if (shortPass && sixBacks) AddTo(cc, 0.03);
    if (PlayCodeIn(code, PlayCode::Hook, PlayCode::Streak2) && g.call.Blitz == 0 && sixBacks) {
        AddTo(cc, alignment == 2 ? -0.03 : -0.05);
        AddTo(ic, 0.005);
    }
    if (PlayCodeIn(code, PlayCode::Hook, PlayCode::Option)) ApplyBlitz(g, LongerPassAgainstBlitz);

    const PlayerRecord& covering = defense.Players.at(g.result.CoveringDefender);
    const int coverage = g.defenseInGame().Coverage;
    if (coverage == Coverage::Zone) {
        const int threshold = sixBacks ? 16 : 13;
        if (defense.DBTotal < threshold)
            AddTo(cc, 0.04);
        else if (PlayCodeIn(code, PlayCode::Hook, PlayCode::Option))
            AddTo(cc, -0.04);
        else if (shortPass)
            AddTo(cc, 0.02);
    } else if (coverage == Coverage::Man && IsDefensiveBack(covering.text(PT::Position1))) {
        const float rating = covering.num(PF::Rating1);
        if (rating == 5.0f) AddTo(cc, -0.05);
        if (rating == 4.0f) AddTo(cc, -0.03);
        if (rating == 2.0f) AddTo(cc, 0.03);
        if (rating == 1.0f) AddTo(cc, 0.05);
    }
    AddTo(ic, passing::Whole(covering.num(PF::InterceptionRating)) / 1000.0);

    if (cc <= 0.0f) cc = 0.05f;
    if (cc >= 0.8f) cc = 0.8f;
    if (ic <= 0.01f) ic = 0.01f;
    if (ic >= 0.1f) ic = 0.1f;
}

void ResolvePassOutcome(Game& g) {
    SetQuarterbackOdds(g);
    AdjustOddsForPassType(g);
    AdjustOddsForReceiver(g);
    AdjustOddsForRatingEdge(g);
    AdjustOddsForDefence(g);
    PlayResult& r = g.result;
    const float draw = g.rng.R(); // drawn on a forced run as well
    if (draw < r.CompletionChance)
        r.PassOutcome = PassOutcome::Complete;
    else if (draw <= r.CompletionChance + r.InterceptionChance)
        r.PassOutcome = PassOutcome::Intercepted;
    else
        r.PassOutcome = PassOutcome::Incomplete;
}

void ClassifyQuarterback(Game& g) {
    const PlayerRecord& qb = passing::Quarterback(g.offense());
    const float completions = qb.num(PF::PassCompletions);
    const float yardsPerCompletion =
        completions > 0.0f ? qb.num(PF::PassingYards) / completions : 12.0f;
    int grade = 1;
    if (yardsPerCompletion >= 14.5f)
        grade = 4;
    else if (yardsPerCompletion >= 13.5f)
        grade = 3;
    else if (yardsPerCompletion >= 13.0f)
        grade = 2;
    g.call.DeepPassClass = grade;
}
