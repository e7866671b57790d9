// The quarterback's own plays: the kneel and the sneak.
#include "game/engine/kneel_sneak.h"
#include "game/engine/ball.h"
#include "game/engine/clock.h"
#include "game/engine/field.h"
#include "game/engine/game.h"
#include "game/engine/messages.h"
#include "game/engine/pass_rush.h"
#include "game/engine/period_ends.h"
#include "game/engine/rushing_stats.h"
#include "game/engine/scoreboard.h"
#include "game/engine/window_ops.h"

#include <cstdlib>
#include <string>

void KneelDown(Game& g) {
    GameState& s = g.state;
    BeginSnap(g);
    const int snapSpot = s.BallPosition;
    s.BallPosition += s.Possession == TeamSide::Visitors ? -2 : 2;
    // Between plays the ball lies on 1..109: a kneel onto the own goal line is spotted on the 1.
    s.BallPosition = Field::OffTheGoalLine(s.BallPosition);
    // The distance follows the spot where the ball was stopped: from the own 2 that is the 1,
    // one yard lost, not two.
    s.YardsToGo += std::abs(s.BallPosition - snapSpot);
    ComputeYardsToGoal(g);
    RunGameClock(g);

    // A kneel behind the own goal line is a safety; the restart choice then decides the rest.
    // When nobody answers that choice the kickoff follows at once and makes the checks itself.
    const bool restartsAtOnce = SafetyRestartsAtOnce(g);
    if (CheckSafety(g)) {
        if (restartsAtOnce) return;
    } else {
        s.Down += 1;
        if (s.Down > 3) {
            s.Down = 1;
            ChangePossession(g);
            s.YardsToGo = 10;
            ApplyPanelRule(g); // the panels follow the ball, as after any turnover on downs
        }
    }
    RefreshScoreboard(g);
    HandleEndOfPeriod(g);
}

void QuarterbackSneak(Game& g) {
    GameState& s = g.state;
    PlayResult& r = g.result;
    GameTeam& o = g.offense();
    // The quarterback carries, whoever was picked before the sneak was called.
    g.call.SelectedPlayer = o.Lineup.at(1, o.OffFormation, Unit::Offense);
    // The situation at the snap, also when the sneak is called outside the running driver.
    g.snap = SnapState{s.Possession, s.Down, s.BallPosition, s.YardsToGo, s.YardsToGoal};
    BeginSnap(g);
    g.call.QBSneak = 0;
    r.TouchdownFlag = 0;
    r.FirstDownFlag = 0;
    RunGameClock(g);

    const float draw = g.rng.R();
    const float rating =
        o.Players.at(o.Lineup.at(10, o.OffFormation, Unit::Offense)).num(PF::Rating1);
    ComputeYardsToGoal(g);
    // The threshold is a chance, rounded to single once: 0.6 and a rating of 1 make 0.7, not
    // the 0.70000005 that adding two rounded singles would give.
    const float threshold =
        static_cast<float>((s.YardsToGoal == 1 || s.LongOneYard == 1 ? 0.6 : 0.9) + rating / 10.0);
    r.Gain = 0;
    if (draw <= threshold && draw >= 0.05f) r.Gain = 1;
    if (draw <= threshold && (s.YardsToGoal == 1 || draw < 0.1f)) r.Gain = 2;
    if (TextWanted(g))
        AnnounceNoBreak(g, "QB follows the center for a gain of " + std::to_string(r.Gain));

    CheckTouchdownOrFirstDown(g);
    MoveBallByGain(g);
    r.Tackler = 0; // nobody is credited with the tackle of a sneak
    RecordRushStats(g);
    if (r.FirstDownFlag == 1) {
        s.Down = 1;
        g.tally[s.Possession].FirstDownsRushing += 1;
        ComputeYardsToGoal(g);
        SetFirstDownDistance(g);
    }
    RefreshScoreboard(g);

    // After a touchdown the convert makes the end-of-period checks; a computer convert also
    // clears the flags, so the outcome is kept here.
    const bool touchdown = r.TouchdownFlag == 1;
    if (touchdown) {
        ScoreRushingTouchdown(g);
        return;
    }
    if (r.FirstDownFlag == 0) {
        s.YardsToGo -= r.Gain;
        AdvanceDown(g);
        RefreshScoreboard(g);
    }
    HandleEndOfPeriod(g);
}
