#pragma once
// The manager's two team buffers and their team files: CurrentTeam, the team on the roster
// screen, and TransferTeam, the team that receives a transferred player. Every read is whole or
// nothing: a file that fails leaves the buffer as it was, and the message names the file.

#include "common/players_in_league.h"
#include "manager/core/manager.h"

#include <string>
#include <vector>

// Reads the team file at path into CurrentTeam (rows 1..NumPlayers, the lineups and the four
// team values; rows beyond keep what they held) and sets CurrentTeam.FileName, and Read to the
// version read. What a program stopped part-way left over the file is finished first
// (FinishBeforeWriting; told gets what was, empty when nothing), so that no player a stopped
// transfer moved is read where he no longer is. On a failure (that change cannot be finished
// now, or the file cannot be read) CurrentTeam keeps its contents, is marked not loaded (so it
// is never saved) and error says what is wrong with which file.
bool LoadTeamNewFormat(Manager& m, const std::string& path, std::string* error,
                       std::string* told = nullptr);

// Writes CurrentTeam to the team file of its league row (CurrentTeamRow of CurrentDivision) and
// stores that path in CurrentTeam.FileName. Refuses a team that was not read whole, a row that
// names no team file, a lineup place naming a row beyond the roster (the message names the
// team, the formation and the place) and a text that holds a comma or a line break. Before the
// file is written, what a program stopped part-way left over it is finished
// (FinishBeforeWriting); when that cannot be done now nothing is written and error says why and
// what to do. told gets what was finished (empty when nothing), for the keeper to be told with
// the save; on a failure it is in error. The file is replaced only while it holds the version
// this program last read or wrote (CurrentTeam.Read): when it holds another (another program's
// transfer or save, even one just finished here, an older program's write, an edit by hand),
// nothing is written and error says so. A failed write keeps the previous file and says so;
// CurrentTeam keeps its changes whatever fails. A team written counts as saved (nothing to ask
// on leaving) and Read becomes the version written.
bool SaveTeamNewFormat(Manager& m, std::string* error, std::string* told = nullptr);

// What to ask before the first save of a team read from an older-layout file: the save replaces
// the file at its league row's path (named, with what it holds) by the new layout. Empty when
// there is nothing to ask: the team was not read from the older layout or was saved since, or
// no file stands at that path.
std::string SaveTeamQuestion(const Manager& m);
// A save the keeper asked for (Save Team, the player form's Return, Yes on leaving): what a
// stopped program left over the file is finished first, then SaveTeamQuestion is asked when
// there is one, and a No writes nothing (false, error empty, told holding what was finished);
// then the team is written as SaveTeamNewFormat writes it, except that a file changed since it
// was read is put to ask (ChangedTeamFileQuestion: what changed the file, the players it holds now
// that the team here does not, or the reverse, where the league's team files hold them and where
// a Yes leaves them, and how to keep both changes): a Yes writes over it, a No as above.
bool SaveTeamAsked(Manager& m, const AskYesNo& ask, std::string* error,
                   std::string* told = nullptr);

// What to tell once the team is saved: told (what a save finished first) and then that the team
// is saved, or EmptyPlacesNotice when places the game needs are empty. Empty when there is
// nothing to tell.
std::string SavedTeamNotice(const Manager& m, const std::string& told);

// What to tell once the team on the roster screen is written (Save Team, a transfer) while
// places the game needs hold no player of it: a team being built is saved, but the game will
// not play it yet, and which places are empty (EmptyNeededPlacesText). Empty when every place
// the game needs holds a player of the team.
std::string EmptyPlacesNotice(const Manager& m);

// The receiving team of a transfer: read from path (whole or nothing) as LoadTeamNewFormat reads.
// The transfer itself writes both teams in one step (TransferPlayer).
bool LoadTransferTeam(Manager& m, const std::string& path, std::string* error,
                      std::string* told = nullptr);

// The team files of the league's rows by division, each once, named as the manager's messages
// name them: where the question about a changed team file looks moved players up.
std::vector<LeagueTeamFile> LeagueTeamFilesOf(const Manager& m);

// A new team on league row (CurrentDivision, row): a clean record (no player, no lineup, no
// penalty average or rushing share of an earlier team), receivers set 2 and alignment 2, the
// games of the row, roster buttons hidden. Read is what the row's team file holds now, so that
// a save over it asks when it changes before.
void CreateTeam(Manager& m, int row);
