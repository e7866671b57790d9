#pragma once
// The manager's program-wide state: the one league it edits, the team on the roster screen, the
// team that receives a transfer, the screen state that ties them together, the tables of
// Manager.dat and the player form's model. The forms hold one Manager and mirror it.

#include "common/file_as_read.h"
#include "common/league.h"
#include "common/league_file.h"
#include "common/team.h"
#include "manager/core/manager_tables.h"
#include "manager/core/player_form.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The program's name: the title of its prompts and of its messages.
inline constexpr const char* ManagerTitle = "VIZ Evuzezav uro Durizad Manager";

// A Yes/No question put to the user; true for Yes. The forms ask through the platform's message
// box, tests answer from a script.
using AskYesNo = std::function<bool(const std::string& question)>;

// Which layout the division buttons show: the last league read was an older-layout file (Old)
// or a league file (New, also at start).
enum class LeagueFormat { Old = 1, New = 2 };

// Whether the roster screen shows roster buttons: not for a team just created, until its first
// player is added.
enum class RosterMode { RosterHidden = 1, RosterShown = 2 };

// The league as the manager holds it: rows by division (DivisionRow), and the file it edits.
struct ManagerLeague : League {
    std::string FileName;
    // The league file as this program last read or wrote it: a save over it asks first when it
    // holds something else now (another program's save, an edit by hand).
    std::optional<FileAsRead> Read;
    // Every file this league was read from or saved to since it was read, with what it held then
    // (the most recent first, each file once, at most MaxLeagueFilesHeld): a file that still holds
    // that holds this league as the keeper last saw it there, so that a save over it loses
    // nothing (a backup saved, then the file read typed back). A load starts the list again.
    std::vector<FileAsRead> Held;
};

inline constexpr std::size_t MaxLeagueFilesHeld = 16;

// The league's file at path as this program has just read or written it: Read and Held.
void NoteLeagueFile(ManagerLeague& league, FileAsRead file);
// What a save of the league to path expects there: what this program last read or wrote at that
// file since the league was read (under any name that reaches it: "./a.vud", a link); none for a
// file it did not (a file named anew is written as before).
std::optional<FoundVersion> ExpectedLeagueVersion(const ManagerLeague& league,
                                                  const std::string& path);

// The team on the roster screen, with what the manager keeps beside the file's values.
struct ManagerTeam : Team {
    std::string FileName; // the team file last read or written
    int Games = 0;        // from the league row; divides the penalties total
    int PenaltyTotal = 0; // the number last typed in the penalties box
    int OffenseTotal = 0; // slot ratings of the shown lineups, summed
    int DefenseTotal = 0;
    bool Loaded = false; // holds a whole team (read whole or created); never saved otherwise
    // Read from an older-layout file and not saved since: the first save replaces that file
    // with the new layout, and asks first.
    bool FromOldLayout = false;
    // The team file of its league row as this program last read or wrote it (or found it, for
    // a team created over it): a write over it asks first when it holds something else now.
    std::optional<FileAsRead> Read;
};

// The team that receives a transferred player.
struct TransferBuffer : Team {
    std::string FileName;
    std::optional<FileAsRead> Read; // as for ManagerTeam
};

struct Manager {
    Manager();
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    ManagerLeague League;
    LeagueFormat LeagueFormatInUse = LeagueFormat::New;
    int CurrentDivision = 1; // division on show, 1..4
    int CurrentTeamRow = 1;  // row of CurrentDivision whose team was opened last, 1..8
    ManagerTeam CurrentTeam;
    TransferBuffer TransferTeam;
    ::RosterMode RosterMode = RosterMode::RosterHidden;
    int PlayerToMove = 0; // the row a delete or a transfer acts on
    // The seven specialist picks of an older-layout team file, between its reading and the
    // defaults that put them into the lineup.
    std::array<int, 8> OldSpecialTeams{};
    ManagerTables Tables;
    PlayerForm Player; // the player form; Player.CurrentPlayer is the row it edits

    // The league (every value held, with its file name) and the team (as its file holds it) as
    // last read or written: what the exits compare with before anything is dropped.
    std::string LeagueAsSaved;
    std::string TeamAsSaved;
};

// True when a value of the league differs from when it was last read or written (at start, from
// an empty league; a colour by its code; its file name is none of them): the league screen's Exit
// and its loads ask before the league is dropped. What was written is what the file holds: a row
// beyond its division's # of Teams, or a division beyond Number of Divisions, is not in it, so what
// is typed there still counts as not saved.
bool LeagueChanged(const Manager& m);
void MarkLeagueSaved(Manager& m);
// The same for CurrentTeam, as a team file holds it (a team never read whole has nothing to
// save): the roster screen's Exit asks before the edits are dropped.
bool TeamChanged(const Manager& m);
void MarkTeamSaved(Manager& m);

// A league row's colour code as the colour boxes take it: the whole number of the text, 15 when
// it lies outside 0..15 ("20" and "-1" give 15, "" 0, "7.5" 8, "6.5" 6, "3x" 3).
int ColorCode(const std::string& text);

// The league row of division (1..4) and row (1..8); null outside them.
LeagueTeam* LeagueRow(Manager& m, int division, int row);
const LeagueTeam* LeagueRow(const Manager& m, int division, int row);
// The row of the team being edited: CurrentTeamRow of CurrentDivision.
const LeagueTeam* CurrentLeagueRow(const Manager& m);

// Calls each(d, r, row) for every row 1..TeamsInDivision of divisions 1..NumDivisions of a
// league whose shape can be walked.
template <typename Each> void ForEachLeagueRow(const Manager& m, Each each) {
    ForEachDivisionRow(m.League, each);
}

// A whole number typed into a box: the leading number of the text taken to the nearest whole
// number (ties to even), 0 when the text begins with no number; nothing when it does not fit 16
// bits, for the box to keep the value it held.
std::optional<int> WholeNumberOfText(const std::string& text);

// The default lineups of Copy Lineups and of a team read from the older layout: rows 1..12 in
// every offence set, rows 13..24 in every alignment; a place whose row the roster does not reach
// is left empty, so that no place names a missing row.
void FillDefaultUnits(Team& team);

// The last name on a roster row, as the lineup places and buttons show it; empty for row 0 and
// for a value that names no row of the team (beyond NumPlayers or the roster's 72 rows).
const std::string& RowLastName(const Team& team, int row);

// Why the league's divisions cannot be walked or read by the game (other than 1 to 4 divisions, a
// division of more than 8 or fewer than 0 rows), in plain words; empty when they can.
std::string LeagueShapeProblem(const League& league);

// Whether a league row holds anything a keeper typed or read: a text, or a colour other than 0
// (an empty colour box stores "0").
bool RowHoldsSomething(const LeagueTeam& row);

// What the questions about changes not saved call the league and the team: the league
// "<Display Name>" (else its file's name, else "the new league"); the team "<City> <Nickname>"
// of its league row (else its team file's name, else "the new team").
std::string LeagueTitle(const Manager& m);
std::string TeamTitle(const Manager& m);
// "Save changes to the league "Prairie"?": asked (Yes, No, Cancel) before changes not saved
// are dropped.
std::string SaveChangesQuestion(const std::string& title);

// A file the league names (a row's team, statistics or logo file), as the manager's questions
// and messages name it: as the row holds it when it lies in the league file's folder, else with
// its folder (LeagueFileInMessage over League.FileName and the working folder).
std::string FileInMessage(const Manager& m, const std::string& name);
// The message of a reader or writer given these files of the league, which names each in
// quotes as given, with each named as FileInMessage names it.
std::string NamingFolders(const Manager& m, std::string message,
                          const std::vector<std::string>& names);

// True when two paths name one file: the same text, or the same file once resolved ("./a.tm"
// and "a.tm").
bool SamePath(const std::string& a, const std::string& b);
