#pragma once
// Ball, downs and possession; the game clock and periods; the coin toss; lineup strength.

struct Game;
struct GameTeam;

// Ball, downs and possession.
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
void ApplyPanelRule(Game& g, bool computerBothCounts = false, bool hideOptionsForDefence = false);

// The clock and the periods.
void RunGameClock(Game& g);
void CheckEndOfPeriod(Game& g);
void EndHalf(Game& g);
void EndGame(Game& g);
void StartOvertime(Game& g);
// The overtime kickoff's set-up: the side that kicked off the game kicks from its kickoff line.
void SetUpOvertimeKickoff(Game& g);
// CheckEndOfPeriod, then EndHalf, EndGame or StartOvertime as it found; true when one of
// them ran (the play's caller then shows no panel of its own).
bool HandleEndOfPeriod(Game& g);
// Every snap and every kick starts with this: a penalty flag left from an earlier play must
// not hold the clock of this one.
void BeginSnap(Game& g);

// The coin toss and the opening kickoff.
void CoinToss(Game& g);
void InitOpeningKickoff(Game& g);

// Unit strengths of the side with the ball against the other side, and the match-up. A unit's
// total is remembered with the formation and the roster rows of its places and computed again
// when they change.
void ComputeLineupStrength(Game& g);
// The players' positions or ratings or the game tables' position labels changed (a team file
// or Game.dat read, a reset, a new game): the next ComputeLineupStrength computes every total.
void ForgetLineupStrength(Game& g);
// The sum of the side's defensive backs' Rating1 in its alignment, by the lineup form's rule
// (each rating as its label shows it; 0 for an unknown alignment).
int DefensiveBackTotal(const GameTeam& team);
