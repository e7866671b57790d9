#pragma once
// The lineup places that name players, as both programs check them: no place may name a row
// beyond the roster (the game would field an empty record or a row left by an earlier team),
// and the game starts only with every place it reads a player from filled.

#include "common/team.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The convert kicker's place holds his roster row plus this; less means the field-goal kicker.
inline constexpr int ConvertKickerOffset = 100;

struct LineupPlace {
    int slot = 0;
    int formation = 0;
    int unit = 0;
};

// Whether a place holds a player's row: slots 1..12 of the four offence sets and the four
// alignments, specialists 1..8, the punt and field-goal team and the kickoff team. Specialist
// slots 9..12 and special-teams formation 4 hold values nobody reads and are left as they are.
bool NamesPlayer(const LineupPlace& place);

// Calls visit for every place that names a player: offence sets 1..4, alignments 1..4, then the
// specialists, the punt and field-goal team and the kickoff team, each by slot.
void ForEachPlayerPlace(const std::function<void(const LineupPlace&)>& visit);

// The roster row a place names, 0 for an empty place. The convert kicker's place names the row
// its value holds above 100; 100 or less means the field-goal kicker and names no row of its own.
int RowInPlace(const Lineup& lineup, const LineupPlace& place);

// The places the game reads a player from: all twelve of every offence set and every alignment
// (the computer coach and the human may choose any of them, and the unit strengths and the
// formation diagram take all twelve), specialists 1..7, and places 2..12 of the punt and
// field-goal team and of the kickoff team, from which the tacklers of a return are drawn.
// The convert kicker may stay empty: the field-goal kicker then kicks the converts.
bool IsNeededPlace(const LineupPlace& place);

// "place 7 of the offence with 5 receivers", "place 2 (punter) of the specialists",
// "place 11 of the defence in alignment 426" (the alignments as the roster screens name them).
std::string PlaceName(const LineupPlace& place);

// The first place naming a row beyond NumPlayers, if any.
std::optional<LineupPlace> FirstPlaceBeyondRoster(const Team& team);
// Says so for a message: "place 11 of the defence in alignment 426 names player 23, and the
// team has 22 players"; empty when every place names a row of the team or nothing.
std::string PlaceBeyondRosterText(const Team& team);

// Empties every place that names a row beyond NumPlayers (the convert kicker's place becomes 0:
// the field-goal kicker kicks the converts).
void ClearPlacesBeyondRoster(Team& team);

// The places the game needs (IsNeededPlace), in the order ForEachPlayerPlace visits them.
const std::vector<LineupPlace>& NeededPlaces();

// Whether a place holds no player of the team: empty, or naming a row beyond the roster.
bool HoldsNoPlayer(const Team& team, const LineupPlace& place);

// Whether a place the game needs holds no player of the team. A plain walk over the needed
// places that builds nothing: it runs before every game of a season played by the computer.
bool HasEmptyNeededPlace(const Team& team);

// Every place the game needs that holds no player of the team, in the order of NeededPlaces.
std::vector<LineupPlace> EmptyNeededPlaces(const Team& team);

// Those places for a message, grouped by formation, one line each (empty when there is none):
//   3 places the game needs hold no player of the team:
//     Defence in alignment 426: places 9, 11 and 12
//     Specialists: place 2 (punter)
// Both programs tell them in these words: the manager after a save, the game when it refuses
// to start.
std::string EmptyNeededPlacesText(const Team& team);
