// Ball, downs and possession: where the ball is, what the next down needs, who has it.

#include "game/engine/ball.h"
#include "game/engine/field.h"
#include "game/engine/game.h"
#include "game/engine/lineup_strength.h"
#include "game/engine/scoreboard.h"
#include "game/engine/window_ops.h"

namespace {
constexpr int FirstDownYards = 10;
constexpr int LastDown = 3;
} // namespace

int OwnYardLine(int side, int yards) {
    return side == TeamSide::Visitors ? yards : Field::HomeGoalLine - yards;
}

void ComputeYardsToGoal(Game& g) {
    GameState& s = g.state;
    s.YardsToGoal = YardsToGoalFrom(s.Possession, s.BallPosition);
}

void SetFirstDownDistance(Game& g) {
    GameState& s = g.state;
    // Inside the 10 a first down only comes with a touchdown.
    s.YardsToGo = s.YardsToGoal < FirstDownYards ? s.YardsToGoal + 1 : FirstDownYards;
}

void CheckTouchdownOrFirstDown(Game& g) {
    if (g.result.Gain > g.state.YardsToGoal) g.result.TouchdownFlag = 1;
    if (g.result.Gain >= g.state.YardsToGo) g.result.FirstDownFlag = 1;
}

void MoveBallByGain(Game& g) {
    GameState& s = g.state;
    s.BallPosition += s.Possession == TeamSide::Visitors ? g.result.Gain : -g.result.Gain;
    // A ball stopped on a goal line is put on the 1; beyond it the scoring code takes over.
    s.BallPosition = Field::OffTheGoalLine(s.BallPosition);
    ComputeYardsToGoal(g);
}

void ApplyPanelRule(Game& g, bool computerBothCounts, bool hideOptionsForDefense) {
    const bool computerHasBall =
        g.ComputerPlaysAlone(g.state.Possession) ||
        (computerBothCounts && g.options.ComputerRole == ComputerRole::ComputerBoth);
    if (computerHasBall) {
        HideOffensePanel(g);
        if (hideOptionsForDefense) HideOptionsFrame(g);
        ShowDefensePanel(g);
    } else {
        HideDefensePanel(g);
        ShowOffensePanel(g);
        EnablePlayButtons(g);
        HideOptionsFrame(g);
    }
}

void AdvanceDown(Game& g) {
    if (++g.state.Down <= LastDown) return;
    // Over on downs: the other side takes the ball where the play left it.
    ChangePossession(g);
    ApplyPanelRule(g);
}

void ChangePossession(Game& g) {
    GameState& s = g.state;
    s.Possession = OtherSide(s.Possession);
    s.Down = 1;
    ComputeYardsToGoal(g);
    SetFirstDownDistance(g);
    DrawFormation(g);
    ComputeLineupStrength(g);
    RefreshScoreboard(g);
    // A new offence has to ask for its hurry-up again.
    g.side[TeamSide::Visitors].HurryUp = 0;
    g.side[TeamSide::Home].HurryUp = 0;
}
