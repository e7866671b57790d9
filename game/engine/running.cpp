// The running play: the driver, the chart column of a run and the endings of the snap.
#include "game/engine/running.h"
#include "game/engine/ball.h"
#include "game/engine/ball_carrier.h"
#include "game/engine/clock.h"
#include "game/engine/fumbles.h"
#include "game/engine/kneel_sneak.h"
#include "game/engine/lineup_strength.h"
#include "game/engine/pass_rush.h"
#include "game/engine/period_ends.h"
#include "game/engine/run_narration.h"
#include "game/engine/rushing_stats.h"
#include "game/engine/tacklers.h"

#include "common/numbers.h"
#include "game/engine/game.h"
#include "game/engine/injuries.h"
#include "game/engine/messages.h"
#include "game/engine/passing_support.h"
#include "game/engine/penalty_draw.h"
#include "game/engine/penalty_enforcement.h"
#include "game/engine/scoreboard.h"
#include "game/engine/window_ops.h"

#include <algorithm>

namespace {

// Offensive place of the hole blocker of each inside run (0: none).
int HoleBlockerSlot(int playCode) {
    // Only the five inside runs have a hole blocker. Sweeps and the draw get 0, which sends
    // AddHoleBlocking to the matchup branch.
    switch (playCode) {
    case PlayCode::LeftTackle:
        return 11;
    case PlayCode::LeftGuard:
        return 9;
    case PlayCode::Middle:
        return 8;
    case PlayCode::RightGuard:
        return 10;
    case PlayCode::RightTackle:
        return 12;
    default:
        return 0;
    }
}

// Resolves the lineup place through the offence's current formation to a roster row. at() throws
// when that row is outside the roster array.
const PlayerRecord& OffensiveSlotPlayer(Game& g, int slot) {
    GameTeam& o = g.offense();
    return o.Players.at(o.Lineup.at(slot, o.OffFormation, Unit::Offense));
}

// The flag of a forced run on the Option lasts for its one snap, whichever way the snap ends.
struct ForcedRunEnds {
    Game& g;
    ~ForcedRunEnds() { g.result.QBForcedRun = 0; }
};

void FinishNormalRun(Game& g) {
    NarrateRun(g);
    RecordRushStats(g);
    MoveBallByGain(g);
    RunGameClock(g);
    // Carried behind the own goal line: a safety touch, and its restart choice decides the rest.
    if (CheckSafety(g)) return;
    AdvanceDown(g);
    // The gain shortens the distance only while the side that snapped still has the ball. If
    // AdvanceDown passed possession, the new side's distance is left alone.
    if (g.state.Possession == g.snap.Possession) g.state.YardsToGo -= g.result.Gain;
    ComputeYardsToGoal(g);
    RefreshScoreboard(g);
}

void FinishFirstDownRun(Game& g) {
    NarrateRun(g);
    RecordRushStats(g);
    MoveBallByGain(g);
    RunGameClock(g);
    g.state.Down = 1;
    g.tally[g.state.Possession].FirstDownsRushing += 1;
    Announce(g, "Firstdown on the play.");
    ComputeYardsToGoal(g);
    SetFirstDownDistance(g);
    RefreshScoreboard(g);
}

void FinishTouchdownRun(Game& g) {
    NarrateRun(g);
    RecordRushStats(g);
    MoveBallByGain(g);
    RunGameClock(g);
    // The first refresh shows the ball at the goal before any points are added. The last one shows
    // the state after the points and the try.
    RefreshScoreboard(g);
    Announce(g, "Touchdown!");
    ScoreRushingTouchdown(g);
    RefreshScoreboard(g);
}

// No stats are recorded and the ball is not moved here. FinishRunAfterDeclinedPenalty does those
// steps.
void FinishPenaltyRun(Game& g) {
    RunGameClock(g);
    NarrateRun(g);
    RefreshScoreboard(g);
    HandleRushPenalty(g);
}

void FinishFumbledRun(Game& g) {
    RunGameClock(g);
    NarrateRun(g);
    AnnounceNoBreak(g, "  Fumble!"); // continues the line of the narration
    if (g.snap.Possession == TeamSide::Visitors)
        ResolveVisitorsFumble(g);
    else
        ResolveHomeFumble(g);
}

} // namespace

void RunPlay(Game& g) {
    // Declared first so that its destructor clears QBForcedRun on every return below, including
    // the early ones for overtime, a snap fumble and a sneak.
    ForcedRunEnds forcedRunEnds{g};
    GameState& s = g.state;
    if (EndGameIfOvertimeOver(g)) return;
    BeginSnap(g);
    g.window->ClearOddsLabels();

    // The distance to the goal is taken from the ball as it lies now.
    ComputeYardsToGoal(g);
    // Keeps the down, distance and possession as they stood at the snap, so the endings can
    // compare the state after the play with them.
    g.snap = SnapState{s.Possession, s.Down, s.BallPosition, s.YardsToGo, s.YardsToGoal};

    g.result.SnapFumble = 0;
    CheckSnapFumble(g);
    // A fumbled snap and a sneak both return before the run chart and never reach EndScrimmageSnap
    // below.
    if (g.result.SnapFumble == 1) {
        ResolveSnapFumble(g);
        g.call.QBSneak = 0; // a sneak call ends with its snap, fumbled or not
        return;
    }
    if (g.call.QBSneak == 1) {
        QuarterbackSneak(g);
        return;
    }

    PlayResult& r = g.result;
    // The flags are cleared before the chart steps run, so a value left over from an earlier snap
    // cannot choose this snap's ending.
    r.TouchdownFlag = 0;
    r.FirstDownFlag = 0;
    r.FumbleFlag = 0;
    g.penalty.PenaltyOnPlay = 0;
    ComputeLineupStrength(g);
    // This order fixes both the column arithmetic and the sequence of generator draws, so with a
    // fixed seed, reordering these steps changes every later play. SubtractTacklerRating reads
    // result.Tackler, so it must come after PickRunTackler.
    RollRunColumn(g);
    AddHoleBlocking(g);
    AddBackfieldBlocking(g);
    PickRunTackler(g);
    SubtractTacklerRating(g);
    ApplyDefenceToRun(g);
    LookUpRunYards(g);

    // LookUpRunYards caps a run into the end zone at YardsToGoal + 1, so only a run that stops
    // short of the goal can fumble.
    if (r.Gain <= s.YardsToGoal) CheckCarrierFumble(g);
    CheckTouchdownOrFirstDown(g);
    // A fumbled run draws no penalty, so a fumble and a flag never shape the same ending.
    if (r.FumbleFlag == 0) DrawPenalty(g);

    // The order of precedence is fumble, then penalty, then touchdown, then first down. For
    // example, a touchdown run that also drew a flag is finished as a penalty.
    if (r.FumbleFlag == 1)
        r.RunCase = RunCase::Fumble;
    else if (g.penalty.PenaltyOnPlay == 1)
        r.RunCase = RunCase::Penalty;
    else if (r.TouchdownFlag == 1)
        r.RunCase = RunCase::Touchdown;
    else if (r.FirstDownFlag == 1)
        r.RunCase = RunCase::FirstDown;
    else
        r.RunCase = RunCase::Normal;

    switch (r.RunCase) {
    case RunCase::Normal:
        FinishNormalRun(g);
        break;
    case RunCase::FirstDown:
        FinishFirstDownRun(g);
        break;
    case RunCase::Touchdown:
        FinishTouchdownRun(g);
        break;
    case RunCase::Penalty:
        FinishPenaltyRun(g);
        break;
    default:
        FinishFumbledRun(g);
        break;
    }

    // Reached after every one of the five endings, including a safety inside FinishNormalRun.
    EndScrimmageSnap(g);
}

void RollRunColumn(Game& g) {
    PlayResult& r = g.result;
    r.ChartRoll = static_cast<float>(g.rng.Roll(10));
    const bool sweep =
        g.call.PlayCode == PlayCode::SweepLeft || g.call.PlayCode == PlayCode::SweepRight;
    // Sweeps read the carrier's outside column; every other run reads his inside column.
    r.ChartColumn = BallCarrier(g).num(sweep ? PF::RushOutColumn : PF::RushInColumn);
}

void AddHoleBlocking(Game& g) {
    const float draw = g.rng.R();
    const int slot = HoleBlockerSlot(g.call.PlayCode);
    // The draw is made even when the slot is 0, so every run consumes one draw here. Without a
    // blocker, the column gets half the matchup rounded to even: Matchup 5 gives 2.5, which rounds
    // to 2, and Matchup 7 gives 3.5, which rounds to 4.
    if (draw > 0.5f && slot != 0)
        g.result.ChartColumn += OffensiveSlotPlayer(g, slot).num(PF::Rating1);
    else
        g.result.ChartColumn += static_cast<float>(NearestEven(g.result.Matchup / 2.0));
}

void AddBackfieldBlocking(Game& g) {
    // Any other formation adds no backs and also skips taking off the carrier's rating.
    int backs = 0; // the backs in slots 2.. whose blocking counts
    switch (g.offense().OffFormation) {
    case OffenseSet::ThreeReceivers:
        backs = 3;
        break;
    case OffenseSet::FourReceivers:
        backs = 2;
        break;
    default:
        return;
    }
    float& column = g.result.ChartColumn;
    // With three receivers this counts slots 2..4; with four receivers it counts slots 2..3.
    for (int slot = 2; slot < 2 + backs; ++slot)
        column += OffensiveSlotPlayer(g, slot).num(PF::BlockRating);
    // Taken off whether or not the carrier stands in one of the counted slots.
    column -= BallCarrier(g).num(PF::BlockRating);
}

void SubtractTacklerRating(Game& g) {
    g.result.ChartColumn -= g.defense().Players.at(g.result.Tackler).num(PF::Rating1);
}

void ApplyDefenceToRun(Game& g) {
    float& column = g.result.ChartColumn;
    // A run call takes 5 off the column, and any other call adds 2. Prevent adds 2 more, so it
    // adds 4 in all. For example, Def336 with Prevent adds 2 + 3 + 2 = 7, and Def435 with a run
    // call takes off 6.
    column += g.call.DefensiveCall == DefensiveCall::Run ? -5.0f : 2.0f;
    switch (g.defense().DefFormation) {
    case Alignment::Def435:
        column -= 1.0f;
        break;
    case Alignment::Def426:
        column += 1.0f;
        break;
    case Alignment::Def345:
        column += 2.0f;
        break;
    case Alignment::Def336:
        column += 3.0f;
        break;
    default:
        break;
    }
    if (g.call.DefensiveCall == DefensiveCall::Prevent) column += 2.0f;
}

void LookUpRunYards(Game& g) {
    PlayResult& r = g.result;
    // The column is clamped to 1..30 before rounding. Then 17.5 rounds to 18 and 16.5 rounds to
    // 16.
    r.ChartColumn = std::clamp(r.ChartColumn, 1.0f, 30.0f);
    g.window->SetColumnLabel(r.ChartColumn); // shown as "17.5", "9"
    r.Gain = g.tables.Yards(NearestEven(r.ChartColumn), NearestEven(r.ChartRoll));

    // Only a draw play against a blitz gets these extra yards, and only that case makes this extra
    // draw. For example, with Blitz 2 and R = 0.5: 0.5 * 2 * 3 + 0.5 = 3.5, which rounds to 4.
    if (g.call.Blitz > 0 && g.call.PlayCode == PlayCode::Draw)
        r.Gain += NearestEven(g.rng.R() * static_cast<float>(g.call.Blitz) * 3.0f + 0.5);

    const float rushLong = BallCarrier(g).num(PF::RushLong);
    // This draw is made on every run, breakaway or not. The carrier's long-run figure then caps
    // any gain, so a breakaway gains exactly that figure.
    if (g.rng.R() > 0.99f) r.Gain = passing::Whole(rushLong); // a breakaway
    if (static_cast<float>(r.Gain) > rushLong) r.Gain = passing::Whole(rushLong);
    // A gain past the goal is stored as one yard beyond it. For example, 8 yards to the goal and
    // 20 gained leaves 9, which keeps the run out of the fumble check in RunPlay.
    if (r.Gain > g.state.YardsToGoal) r.Gain = g.state.YardsToGoal + 1;
}
