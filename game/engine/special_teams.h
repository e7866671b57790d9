#pragma once
// Pieces shared by the kicking procedures: who stands in a special-teams place, chart lookups
// of kicks and returns, the special-teams tackler picks and the spots play restarts from.

#include "game/engine/field.h"
#include "game/engine/scoring_log.h"

#include <string>

struct Game;
enum class PendingChoice : int;
struct GameTeam;
struct PlayerRecord;

// Roster row in a place of the special-teams unit (0 for an empty place, or one that names no
// roster row).
int SpecialTeamsRow(const GameTeam& team, int formation, int slot);
// Roster row of a Specialists place: the kickers and returners.
int SpecialistRow(const GameTeam& team, int slot);
const PlayerRecord& RosterPlayer(const GameTeam& team, int row);
// "First Last" of a roster row.
std::string FullName(const GameTeam& team, int row);
const std::string& LastName(const GameTeam& team, int row);

// The yard line of a spot as the messages tell it: negative inside an end zone.
int YardLine(int spot);
// The spot of a side's own n-yard line (35 is 35 for the visitors, 75 for the home team).
int OwnYardLineSpot(int side, int yards);
// The spot a side kicks off from.
int KickoffSpot(const Game& g, int side);
// The spot the receiving side starts from after a single: its own 25 after a punt; after a
// missed field goal the spot of the try or its own 35, whichever is farther from its goal line.
int SingleRestartSpot(const Game& g, int receivingSide, bool missedFieldGoal);
// Where the return of a kick by the receiving side has taken the ball: behind its own goal line,
// behind the one it attacks, or onto the field of play (the goal lines included).
enum class ReturnEnd { FieldOfPlay, OwnEndZone, Touchdown };
ReturnEnd WhereReturnEnded(int spot, int receivingSide);
// Moves the ball by yards toward the goal line that the side attacks.
void MoveBallFor(Game& g, int side, int yards);

// A kick or return length from the yardage chart at PlayResult.ChartRoll and the player's
// chart-column field (kept within the chart). An empty place kicks or returns no yards.
int KickChartYards(Game& g, const GameTeam& team, int row, int columnField);

// The returner of a kick: either of the two places, weighted by his returns figure (the
// minimum when below it). He becomes PlayCall.SelectedPlayer.
int PickReturner(Game& g, const GameTeam& team, int firstSlot, int secondSlot, int returnsField,
                 float minimumWeight);

// The tacklers of a return, from the kicking side's kickoff team or punt and field-goal team.
int PickKickoffTackler(Game& g, int kickingSide);
int PickPuntTackler(Game& g, int kickingSide);

// The side in possession starts first and 10 from the spot after a single.
void FirstAndTenAt(Game& g, int spot);

// Puts a question to the human: both play panels away, the options frame with the decision's
// options.
void AskChoice(Game& g, PendingChoice pendingChoice);

// Shows a text in the result label without writing it to the play-by-play log.
void ShowOnly(Game& g, const std::string& text);
// Hides the "Choose Option" frame.
void HideOptions(Game& g);
