#pragma once
// Ball, downs and possession: the spot, the distance to gain, the gain of a play, the next down
// and the change of possession, and the panels for the side that now has the ball.

#include "game/engine/field.h"
#include "game/engine/per_side.h"

struct Game;

// The yards from spot to the goal line the side attacks.
inline constexpr int YardsToGoalFrom(int side, int spot) {
    return side == TeamSide::Visitors ? Field::HomeGoalLine - spot : spot - Field::VisitorsGoalLine;
}

void ComputeYardsToGoal(Game& g);
void SetFirstDownDistance(Game& g);
void MoveBallByGain(Game& g);
void CheckTouchdownOrFirstDown(Game& g);
void AdvanceDown(Game& g);
void ChangePossession(Game& g);
// The ball spot of the side's own yard line (35 -> 35 for the visitors, 75 for the home team).
int OwnYardLine(int side, int yards);

// The panels for the side now in possession: the human's defence panel when the computer has
// the ball, else the offence panel with its play buttons usable and the options frame hidden.
// computerBothCounts: ComputerRole 4 also counts as the computer having the ball.
// hideOptionsForDefence: the options frame is hidden on the defence branch as well.
void ApplyPanelRule(Game& g, bool computerBothCounts = false, bool hideOptionsForDefense = false);
