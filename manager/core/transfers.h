#pragma once
// Moving a player of the team on the roster screen to another team of the league. Both team
// files change together or neither does.

#include "manager/core/manager.h"
#include "manager/core/roster_screen.h"

#include <string>
#include <vector>

// One team of the transfer list: numbered 1.. in the order of the divisions and their rows.
struct TransferRow {
    std::string City;
    std::string TeamFile;
    int Division = 0;
    int Row = 0;
};

// Every team row of divisions 1..NumDivisions, rows 1..TeamsInDivision of each.
std::vector<TransferRow> BuildTransferList(const Manager& m);
// The list as the transfer screen prints it: the number in print form, a blank, the city.
std::vector<std::string> TransferListLines(const std::vector<TransferRow>& list);

// The heading of the transfer screen, naming the player it moves (row PlayerToMove of
// CurrentTeam): "Transfer <First Last> to:".
std::string TransferHeading(const Manager& m);

enum class TransferOutcome {
    Nothing,  // the Team box is empty: nothing happens
    Refused,  // the message says why (a box naming no team of the list among them); nothing
              // changed
    Declined, // the user answered No to a question; nothing changed
    Failed,   // a file could not be read or written; both files and both teams as they were
    Moved,    // both files written: refresh the roster screen and hide the transfer screen; the
              // message, when there is one, tells the places the game needs that the team on the
              // screen left empty (EmptyPlacesNotice)
};

struct TransferResult {
    TransferOutcome Outcome = TransferOutcome::Nothing;
    std::string Message;
};

// The OK of the transfer screen: moves row PlayerToMove of CurrentTeam to the team the Team
// box's text numbers. What a program stopped part-way left over either team file is finished
// first (FinishBeforeWriting), or nothing is transferred (Refused, saying why and what to do);
// what was finished is told at the head of the message, whatever the outcome, and a move then
// also says where the player went. The receiving team is read next; it must not be the team being
// edited nor hold 72 players; when the player's ID is already in it, ask decides (the ID joins
// players to their season statistics). Then the team on the screen loses him and the roster screen
// is refreshed (which renames the position codes of players moving up into offensive places), and
// the team on the screen is written to its league row's file and the receiving team (with him last)
// to its own, as one step (WriteFileSet): both files change or neither does, even when the program
// is killed part-way. A file holding another version than the one this program read (the team on
// the screen as CurrentTeam.Read says, the receiving team as just read) is put to ask first
// (ChangedTeamFileQuestion, which counts both files as written where a Yes leaves the players):
// a No is Declined. A failure or a No leaves both files, both teams in memory and the screen as
// they were.
TransferResult TransferPlayer(Manager& m, RosterScreen& screen,
                              const std::vector<TransferRow>& list, const std::string& teamBoxText,
                              const AskYesNo& ask);
