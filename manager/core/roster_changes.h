#pragma once
// Roster changes on the roster screen: open a player in the player form, add a row, delete a
// row, exchange two rows. Rows move whole; the lineup places follow the players a deletion moves.

#include "manager/core/manager.h"

#include <optional>
#include <string>

// A prompt's answer as a roster row: its whole number when that is a row 1..numPlayers of the
// team; nothing for Cancel (no answer), an empty answer, a word or a number naming no row.
std::optional<int> RowFromAnswer(const std::optional<std::string>& answer, int numPlayers);

// Removes row k: rows k+1..N move up one place and the removed record ends in row N beyond the
// new count. The lineup places follow (FollowDeletedRow), so none names a row the team no longer
// has. False, changing nothing, when k names no row.
bool DeletePlayer(Team& team, int k);

// The lineup after row k was removed: a place that named row k is empty (the convert kicker's
// place 0, so the field-goal kicker kicks the converts), a place that named a later row names it
// one row up. Places that name no player (specialists 9..12, special formation 4) keep their
// values.
void FollowDeletedRow(Lineup& lineup, int k);

// Exchanges rows a and b whole. False, changing nothing, when either names no row.
bool SwapPlayers(Team& team, int a, int b);

// Add Player: a new empty last row, shown empty in the player form (CurrentPlayer is the new
// row) and the roster buttons shown. Refused on a full roster of 72 with a message, which is
// returned; empty when the row was added.
std::string AddPlayer(Manager& m);

// A plain press on roster button `row`: the player form shows that row, and each box it fills
// stores its value back into the row. False when row names no player of the team.
bool OpenPlayer(Manager& m, int row);

// The roster screen's prompts. Each answer (nothing after Cancel) is taken as a row of the team;
// an answer naming no row changes nothing and gives false. After true the form refreshes the
// roster screen.
// "Delete Player": PlayerToMove = the answer, then DeletePlayer.
bool ClickDeletePlayer(Manager& m, const std::optional<std::string>& answer);
// A roster button dropped on "Delete Player".
bool DropOnDelete(Manager& m, int row);
// "Swap Players": the two answers' rows exchanged.
bool ClickSwapPlayers(Manager& m, const std::optional<std::string>& first,
                      const std::optional<std::string>& second);
// "Transfer Player": PlayerToMove = the answer; after true the form opens the transfer screen.
bool ChooseTransferPlayer(Manager& m, const std::optional<std::string>& answer);
