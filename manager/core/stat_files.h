#pragma once
// Zeroed season statistics files, written before a season: for every team row of the league
// from its team file (Zero Stats Files), or for the team on the roster screen from memory
// (Create Stat File). The buttons ask first, naming the files whose season is lost and those
// they create (with their folder when it is not the league file's), and say when they are done.
// What a program stopped part-way left over the files they read and write is finished first
// (FinishBeforeWriting), or nothing is written. Both mark, in the same step as the files, in
// Auto Season's record of the league's statistics files (auto_season_progress.h) that the files
// they set to 0 hold none of any run's games (RecordAfterZeroing): a run all of whose files were
// set to 0 is gone, so that after Zero Stats Files through any league file naming the files the
// next run of any schedule starts at game 1 unasked; a run some of whose files were set to 0 is
// asked about, naming them, when its schedule is next played.

#include "common/file_set_write.h"
#include "manager/core/manager.h"

#include <optional>
#include <string>
#include <vector>

// Why a row's statistics file must not be written: its name is empty, or names one of the
// league's own files other than a statistics file (LeagueOwnFiles: a team file, the team on the
// roster screen's, a logo, the league file or its record of Auto Season, Game.dat, Manager.dat),
// has the name of the programs' working files (WorkingFileNameProblem), or names an existing
// file, not empty, that the season reader does not read as a statistics file (a schedule, a saved
// game, a league, a record, a team file, any other text, a folder), in words that say which file
// it is and why ("... is the team file of Aston"). Empty when it may be written: a new name, an
// empty file, a statistics file. Two rows may name one statistics file.
std::string StatFileProblem(const Manager& m, const LeagueTeam& row);

// What the report of Zero Stats Files says of the record of Auto Season it cleared.
inline constexpr const char* ProgressRecordClearedText =
    "The record of how far Auto Season got on this season is cleared.";

struct ZeroStatsReport {
    int Written = 0;
    std::vector<std::string> Skipped; // one line per team skipped: which and why
    // Why no file was written at all: the league's rows could not be walked, a change a program
    // stopped part-way could not be finished now, or the one step failed.
    std::string Refused;
    std::string Told;           // what was finished first; empty when nothing
    bool RecordCleared = false; // the record of Auto Season was cleared with the files
    // What to tell the user at the end: what was finished first, how many files were written
    // (and the record cleared), and the teams skipped.
    std::string Message() const;
};

// Auto Season's record of the league's statistics files (or, while there is none, the league
// file's record of an earlier version, taken over) after the files zeroed were set to 0: the
// change to write with them, or nothing when no run over them changes (none, a folder there).
// One that cannot be read is cleared when clearUnreadable (Zero Stats Files), else left.
std::optional<FileChange>
RecordAfterZeroing(const Manager& m, const std::vector<std::string>& zeroed, bool clearUnreadable);
// The record Zero Stats Files would change when it sets zeroed to 0; empty when none.
std::string ProgressRecordToClear(const Manager& m, const std::vector<std::string>& zeroed);

// Every row 1..TeamsInDivision of divisions 1..NumDivisions, division 1's rows first: its team
// file is read and its statistics file written with the roster's names and IDs, every figure 0.
// A team whose file fails to read, or whose statistics file must not be written, is skipped (its
// statistics file left as it was) and named in the report; the others go on. The files, and
// Auto Season's record of them when a run over them is to be cleared (RecordAfterZeroing), are
// written as one step (WriteFileSet): all of them or, when that fails, none (the report says
// why). Before any
// of them is read, what a stopped program left over the team files, the statistics files and the
// record is finished; when that cannot be done now nothing is written. The team on the roster
// screen is left as it was.
ZeroStatsReport ZeroStatsFiles(Manager& m);

// The two buttons. Each finishes what a stopped program left over its files first, then asks,
// naming the files it would replace with zeros (their season is lost) and those it would create,
// and, for Zero Stats Files, the record of Auto Season it would clear; what was finished is told
// in front of the question (the files it asks about may be the ones finished), or at the head of
// the report or message when no one is asked. A No writes nothing (nothing, or Declined with an
// empty message). A league or team whose files cannot be walked, and for Zero Stats Files a
// folder where the record of Auto Season should be, are told without a question.
// Zero Stats Files reads the teams before it asks, so that its question names every team it
// skips and why (ZeroStatsReport::Skipped's lines), those whose team file cannot be read or
// whose roster cannot make a statistics file included; when it would write no file at all, the
// report tells why without a question. After a Yes it reads the teams again and writes what they
// hold then; its report names the teams skipped.
// Create Stat File writes the statistics file of the team on the roster screen (row
// CurrentTeamRow of CurrentDivision) from CurrentTeam as it is in memory: its players in the
// order of the rows, changes not yet saved included.
std::optional<ZeroStatsReport> ClickZeroStats(Manager& m, const AskYesNo& ask);

enum class StatFileOutcome { Declined, Written, Failed };
struct StatFileResult {
    StatFileOutcome Outcome = StatFileOutcome::Declined;
    std::string Message; // what was written, or why nothing was; empty after a No
};
StatFileResult ClickCreateStatFile(const Manager& m, const AskYesNo& ask);
